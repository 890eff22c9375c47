#pragma once
// One run of a level, from the swarm setting off to its result screen closing: the run's phase,
// its numbers and the rules of how it ends. It sits below the swarm and the track, which report
// what happened to it; the flow, the HUD, the result screens, the run reporter and analytics
// listen to its three events of a run's course:
//  - began: the swarm has set off along the track (ready -> flying), shortly after `starting`;
//  - ended: the swarm ran out of arrows or reached the finish (flying or sprint -> result);
//  - closed: the result screen has gone (result -> ready); the flow lays out the next map;
// and to `paid`, each time an enemy beaten on the track pays.
// The swarm touching the check point turns flying into sprint. A world holds one, as a service.
#include <cstdint>

#include "engine/core/listeners.hpp"

namespace engine {
class World;
}

namespace ZandrelSkyvane {

enum class RunPhase { ready, flying, sprint, result };

// Where the run ended: on a podium or at the finish it is won; against an enemy or at a gate
// that took more arrows than the swarm had, before the check point, it is lost.
enum class RunEnd { podium, finish, enemy, gate };

inline bool run_won(RunEnd how) { return how == RunEnd::podium || how == RunEnd::finish; }

struct RunNumbers {
  std::int32_t arrows_at_check = 0;
  float magnification = 0.0f;  // of the last podium landed on
  std::int32_t residual = 0;   // the coin values of the enemies beaten on podiums
  std::int32_t coins = 0;      // paid at once by the enemies beaten on the track
};

struct RunOutcome {
  RunEnd ended = RunEnd::gate;
  RunNumbers numbers;

  bool won() const { return run_won(ended); }
  // The success screen's plain reward: the float product of multiplier and residual, truncated
  // (4.6 x 5 pays 23, where doubles would make it 22) and held within 32 bits.
  std::int32_t reward() const;
};

class Run {
 public:
  RunPhase phase() const { return phase_; }
  // The steering acts, and contacts count, only while this holds.
  bool under_way() const { return phase_ == RunPhase::flying || phase_ == RunPhase::sprint; }
  const RunNumbers& numbers() const { return numbers_; }
  // The last run's end; meaningful from `ended` on.
  const RunOutcome& outcome() const { return outcome_; }

  // A new game scene: whatever run the last one held is gone, without a word to the listeners.
  void reset();
  // A map has been laid out: the next run's numbers start from 0.
  void prepare();
  // START was pressed: the swarm sets off shortly (`starting`, the phase stays ready).
  void start() { starting_.invoke(); }
  void set_off();
  void reach_check(std::int32_t arrows);
  void land_on_podium(float magnification) { numbers_.magnification = magnification; }
  void add_residual(std::int32_t value);
  void add_coins(std::int32_t value);
  // Only the first end of a run counts: a second contact in the step that ended it changes nothing.
  void end(RunEnd how);
  void close();

  engine::Listeners<>& starting() { return starting_; }
  engine::Listeners<>& began() { return began_; }
  engine::Listeners<const RunOutcome&>& ended() { return ended_; }
  engine::Listeners<>& closed() { return closed_; }
  // An enemy beaten on the track has paid its coins.
  engine::Listeners<>& paid() { return paid_; }

 private:
  RunPhase phase_ = RunPhase::ready;
  RunNumbers numbers_;
  RunOutcome outcome_;
  engine::Listeners<> starting_;
  engine::Listeners<> began_;
  engine::Listeners<const RunOutcome&> ended_;
  engine::Listeners<> closed_;
  engine::Listeners<> paid_;
};

// The world's run, made on first use.
Run& run_of(engine::World& world);

}  // namespace ZandrelSkyvane

#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/listeners.hpp"
#include "engine/core/object.hpp"
#include "game/run/run.hpp"
#include "game/track/map_helper.hpp"

namespace ZandrelSkyvane {

class ArrowPapaController;

// The game scene's flow: it loads the current level's map, starts runs, and moves the record
// on when a run ends. The run itself (its phase, numbers and end) is the world's Run.
//
// A run, from start to the next map:
//  1. start() asks the ad bridge for the banner and calls init_map: the run's numbers back to 0,
//     the map of PlayerData.realy_level built from its template, the map-entry event sent, the
//     previous map dropped, the swarm laid out on the track's first point (init_arrow_papa).
//  2. The HUD's start button calls start_game (Run: starting, the HUD slides away), and 0.5 s of
//     real time later the swarm's active_arrow sets off along the track and sets the run off
//     (Run: began): this flow reports the level start, and the steering turns on.
//  3. While it flies, the contact handler (ArrowCoreCheckHelper) reports to the run: the check
//     point (sprint), the podium multiplier, the residual values of enemies beaten on podiums,
//     the coins track enemies pay, which it credits to the record at once.
//  4. The swarm ends the run (arrow_exhausted: on a podium, at the finish, against an enemy or at
//     a gate; Run: ended). After a win this flow reports the level and advances the record; the
//     HUD opens the success screen, which pays the outcome's reward, or the failed screen.
//  5. Either screen, once its out clip has played, closes the run (Run: closed): the HUD comes
//     back, and this flow sweeps the map's stragglers and runs init_map again: step 1 for the
//     next (or, after a loss, the same) map.
class GameController : public engine::Component {
 public:
  // Null outside the game scene.
  static GameController* instance(engine::World& world);

  float Magnification() const;
  std::int32_t Residual() const;
  bool is_gaming() const;

  void awake() override;
  void start() override;

  void init_map();
  // `name` is a map number as text, typed into the developer panel.
  void reload_map(const std::string& name);
  // Starts the run (the HUD slides away); the swarm sets off 0.5 s of real time later.
  void start_game();
  void upgrade_arrow();

  engine::Ref<ArrowPapaController> arrow_papa;
  float offset = 0.0f;
  engine::Ref<MapHelper> map_helper;

 private:
  // The new map's root, or null when no template has that path (the error is logged).
  engine::GameObject* instantiate_map(const std::string& path);
  std::string playable_map_path(std::int32_t n);
  void replace_map(engine::GameObject& map);
  void on_run_began();
  // A won level is reported and the record moves on to the next map, before the screen opens.
  void on_run_ended(const RunOutcome& outcome);
  // The result screen has gone: the stragglers are swept and the record's map laid out.
  void on_run_closed();

  engine::Subscription<> run_began;
  engine::Subscription<const RunOutcome&> run_ended;
  engine::Subscription<> run_closed;
  // A bought arrow level shows at once as one more arrow on the waiting swarm.
  engine::Subscription<> arrow_level_raised;
};

}  // namespace ZandrelSkyvane

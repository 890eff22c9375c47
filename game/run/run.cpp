/*
 * Steps a run from ready through flying, and sprint if the check point is reached, to result and
 * back. A step asked for in the wrong phase is ignored, and the phase changes before the listeners
 * hear of it.
 */
#include "game/run/run.hpp"

#include "engine/core/saturate.hpp"
#include "engine/core/world.hpp"

namespace ZandrelSkyvane {

std::int32_t RunOutcome::reward() const {
  return engine::saturate_int32(
      static_cast<double>(numbers.magnification * static_cast<float>(numbers.residual)));
}

// The last run's outcome_ stays readable after this.
void Run::reset() {
  phase_ = RunPhase::ready;
  numbers_ = {};
}

void Run::prepare() { numbers_ = {}; }

Run& run_of(engine::World& world) { return world.services().find_or_emplace<Run>(); }

void Run::set_off() {
  if (phase_ != RunPhase::ready) return;
  phase_ = RunPhase::flying;
  began_.invoke();
}

void Run::reach_check(std::int32_t arrows) {
  if (phase_ != RunPhase::flying) return;
  phase_ = RunPhase::sprint;
  numbers_.arrows_at_check = arrows;
}

void Run::add_residual(std::int32_t value) { numbers_.residual = engine::saturating_add(numbers_.residual, value); }

void Run::add_coins(std::int32_t value) {
  numbers_.coins = engine::saturating_add(numbers_.coins, value);
  paid_.invoke();
}

void Run::end(RunEnd how) {
  if (!under_way()) return;
  phase_ = RunPhase::result;
  // Copies the numbers, so the outcome still holds them once prepare() or reset() zeroes the live
  // ones.
  outcome_ = {how, numbers_};
  ended_.invoke(outcome_);
}

void Run::close() {
  if (phase_ != RunPhase::result) return;
  phase_ = RunPhase::ready;
  closed_.invoke();
}

}  // namespace ZandrelSkyvane

#pragma once
// Runs started and ended by a test, where no start button or swarm plays its part.
#include "engine/core/world.hpp"
#include "game/run/run.hpp"

namespace ZandrelSkyvane {

// A run under way on the map as it is, whatever became of the last one.
inline void fly(engine::World& world) {
  Run& run = run_of(world);
  run.reset();
  run.set_off();
}

// The run lost where it is, as a gate that took every arrow would end it.
inline void stop_flying(engine::World& world) { run_of(world).end(RunEnd::gate); }

}  // namespace ZandrelSkyvane

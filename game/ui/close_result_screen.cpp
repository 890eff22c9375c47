/*
 * Deactivates the screen object, then closes the run belonging to the same world.
 */
#include "game/ui/close_result_screen.hpp"

#include "engine/core/game_object.hpp"
#include "game/run/run.hpp"

namespace ZandrelSkyvane {

void close_result_screen(engine::GameObject& screen) {
  screen.set_active(false);
  run_of(screen.world()).close();
}

}  // namespace ZandrelSkyvane

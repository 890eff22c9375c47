/*
 * Leaves a result screen for the next run: the HUD slides back in, then the old enemies are swept
 * before init_map sets up the map. A missing HUD or controller skips only its own part.
 */
#include "game/ui/close_result_screen.hpp"

#include "engine/core/game_object.hpp"
#include "game/flow/game_controller.hpp"
#include "game/ui/game_ui_controller.hpp"

namespace ZandrelSkyvane {

void close_result_screen(engine::GameObject& screen) {
  screen.set_active(false);
  if (GameUIController* hud = GameUIController::instance(screen.world())) hud->show_ui();
  if (GameController* controller = GameController::instance(screen.world())) {
    if (controller->map_helper) controller->map_helper->sweep_enemies();
    controller->init_map();
  }
}

}  // namespace ZandrelSkyvane

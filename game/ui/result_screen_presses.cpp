/*
 * Switches a screen's CanvasGroup between interactable and not; a screen without one is left
 * unchanged.
 */
#include "game/ui/result_screen_presses.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace ZandrelSkyvane {

void take_presses(engine::GameObject& screen, bool on) {
  if (auto* group = screen.get_component<engine::CanvasGroup>()) group->set_interactable(on);
}

}  // namespace ZandrelSkyvane

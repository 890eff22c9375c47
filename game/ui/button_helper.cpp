/*
 * Connects the Button on the same object to the HUD or the shop layer. awake subscribes to press,
 * release and exit; with on_main set only the press acts, otherwise all three go to papa's left or
 * right handlers. The HUD is looked up at each press, so it need not exist at awake.
 */
#include "game/ui/button_helper.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/shop_layer_helper.hpp"

namespace ZandrelSkyvane {

void ButtonHelper::awake() {
  auto* button = game_object().get_component<engine::Button>();
  if (!button) return;
  // The callbacks hold a Ref, not a bare this, and do nothing once it is empty.
  const engine::Ref<ButtonHelper> self(this);
  button->on_pointer_down().add([self] {
    if (self) self->OnPointerDown();
  });
  button->on_pointer_up().add([self] {
    if (self) self->OnPointerUp();
  });
  button->on_pointer_exit().add([self] {
    if (self) self->OnPointerExit();
  });
}

void ButtonHelper::OnPointerDown() {
  GameUIController* hud = GameUIController::instance(world());
  if (on_main) {
    if (hud) hud->on_click_start();
    return;
  }
  if (hud) hud->play_sound("click");
  if (!papa) return;
  if (is_left)
    papa->on_left_down();
  else
    papa->on_right_down();
}

void ButtonHelper::OnPointerUp() {
  if (on_main || !papa) return;
  if (is_left)
    papa->on_left_up();
  else
    papa->on_right_up();
}

void ButtonHelper::OnPointerExit() {
  if (on_main || !papa) return;
  if (is_left)
    papa->on_left_out();
  else
    papa->on_right_out();
}

}  // namespace ZandrelSkyvane

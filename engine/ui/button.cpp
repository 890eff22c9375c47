/*
 * Asks for the object's rectangle on awake and combines the button's own flag, its active state
 * and its canvas groups.
 */
#include "engine/ui/button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void Button::awake() { RectTransform::of(game_object()); }

bool Button::is_interactable() const {
  return interactable_ && is_active_and_enabled() && CanvasGroup::interactable_at(game_object());
}

}  // namespace engine

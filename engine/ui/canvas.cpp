/*
 * Keeps the canvas listed with the UI system while it is enabled and works out how many pixels one
 * canvas unit covers. The scale is computed anew on each call, so a screen resize shows at the
 * next one. Switching the canvas on or off queues its rectangle for a new layout.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

void Canvas::awake() { RectTransform::of(game_object()); }

// A rectangle with a canvas of its own lays out differently while the canvas is on.
void Canvas::on_enable() {
  if (UiSystem* ui = world().services().find<UiSystem>()) ui->add_canvas(*this);
  RectTransform::of(game_object()).queue_sync();
}

void Canvas::on_disable() {
  if (UiSystem* ui = world().services().find<UiSystem>()) ui->remove_canvas(*this);
  RectTransform::of(game_object()).queue_sync();
}

Vec2 Canvas::screen_size() const {
  const Input* input = world().services().find<Input>();
  return input ? input->screen_size() : reference_resolution_;
}

float Canvas::scale_factor() const {
  const Vec2 screen = screen_size();
  // A zero side would give a zero or infinite scale, and size() divides by it.
  if (reference_resolution_.x <= 0.0f || reference_resolution_.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
    return 1.0f;
  const Vec2 ratio = screen / reference_resolution_;
  // A 1920 x 1080 screen against 1080 x 1920 gives ratios 1.78 and 0.5625; expand takes 0.5625, so
  // the canvas is about 3413 x 1920 units.
  if (scale_mode_ == ScaleMode::expand) return std::min(ratio.x, ratio.y);
  return std::pow(ratio.x, 1.0f - match_) * std::pow(ratio.y, match_);
}

Vec2 Canvas::size() const { return screen_size() / scale_factor(); }

bool Canvas::is_root() const {
  const Transform* parent = transform().parent();
  return !parent || !parent->game_object().get_component<RectTransform>();
}

}  // namespace engine

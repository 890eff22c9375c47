/*
 * Brings two kinds of position to drawable pixels and passes them to one PrimaryPointer. Mouse
 * positions are scaled by the ratio of drawable to window; finger positions, which SDL gives as
 * fractions of the window, by the drawable's size. set_sizes() has to come before the first finger
 * event, because the drawable size starts at zero and would put each finger at 0, 0.
 */
#include "app/window_pointer.hpp"

namespace app {

void WindowPointer::set_sizes(platform::PixelSize window, platform::PixelSize drawable) {
  drawable_w_ = static_cast<float>(drawable.width);
  drawable_h_ = static_cast<float>(drawable.height);
  // A window 540 wide with a drawable of 1080 gives 2, so a mouse x of 100 becomes 200. A zero
  // width gives 1 instead of a division by zero.
  scale_x_ = window.width > 0 ? drawable_w_ / static_cast<float>(window.width) : 1.0f;
  scale_y_ = window.height > 0 ? drawable_h_ / static_cast<float>(window.height) : 1.0f;
}

void WindowPointer::feed(const SDL_Event& e, engine::Input& input) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // A touch screen also reports each finger as a mouse; the finger events already tell it.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      const float x = static_cast<float>(e.button.x) * scale_x_;
      const float y = static_cast<float>(e.button.y) * scale_y_;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        pointer_.mouse_down(x, y, input);
      else
        pointer_.mouse_up(x, y, input);
      return;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        pointer_.mouse_move(static_cast<float>(e.motion.x) * scale_x_, static_cast<float>(e.motion.y) * scale_y_,
                            input);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // With a drawable 1080 wide, 0.25 becomes 270.
      const float x = e.tfinger.x * drawable_w_;
      const float y = e.tfinger.y * drawable_h_;
      const std::int64_t id = e.tfinger.fingerId;
      if (e.type == SDL_FINGERDOWN)
        pointer_.finger_down(id, x, y, input);
      else if (e.type == SDL_FINGERUP)
        pointer_.finger_up(id, x, y, input);
      else
        pointer_.finger_move(id, x, y, input);
      return;
    }
    default:
      return;
  }
}

}  // namespace app

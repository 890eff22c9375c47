#include "app/window_pointer.hpp"

#include "engine/input/input.hpp"

namespace app {

void WindowPointer::set_sizes(platform::PixelSize window, platform::PixelSize drawable) {
  drawable_w_ = static_cast<float>(drawable.width);
  drawable_h_ = static_cast<float>(drawable.height);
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
        down(Owner::mouse, x, y, input);
      else if (owner_ == Owner::mouse)
        up(x, y, input);
      return;
    }
    case SDL_MOUSEMOTION:
      // Only a held button moves the pointer: a phone has no hover.
      if (e.motion.which != SDL_TOUCH_MOUSEID && owner_ == Owner::mouse)
        move(static_cast<float>(e.motion.x) * scale_x_, static_cast<float>(e.motion.y) * scale_y_, input);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const float x = e.tfinger.x * drawable_w_;
      const float y = e.tfinger.y * drawable_h_;
      if (e.type == SDL_FINGERDOWN) {
        if (owner_ != Owner::none) return;
        finger_ = e.tfinger.fingerId;
        down(Owner::finger, x, y, input);
        return;
      }
      if (owner_ != Owner::finger || e.tfinger.fingerId != finger_) return;
      if (e.type == SDL_FINGERUP)
        up(x, y, input);
      else
        move(x, y, input);
      return;
    }
    default:
      return;
  }
}

void WindowPointer::release(engine::Input& input) {
  if (owner_ != Owner::none) up(last_x_, last_y_, input);
}

void WindowPointer::down(Owner owner, float x, float y, engine::Input& input) {
  if (owner_ != Owner::none) return;
  owner_ = owner;
  last_x_ = x;
  last_y_ = y;
  input.pointer_down(x, y);
}

void WindowPointer::move(float x, float y, engine::Input& input) {
  last_x_ = x;
  last_y_ = y;
  input.pointer_move(x, y);
}

void WindowPointer::up(float x, float y, engine::Input& input) {
  owner_ = Owner::none;
  input.pointer_up(x, y);
}

}  // namespace app

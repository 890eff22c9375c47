#pragma once
// Turns the window's mouse and touch events into the engine's primary pointer. Positions
// become drawable pixels, the canvas's screen pixels.
#include <SDL.h>

#include "app/primary_pointer.hpp"
#include "platform/sdl_window.hpp"

namespace engine {
class Input;
}

namespace app {

class WindowPointer {
 public:
  // Mouse events come in window coordinates, which a high-DPI screen scales to the drawable.
  void set_sizes(platform::PixelSize window, platform::PixelSize drawable);
  // Feeds `event` to `input` when it is a pointer event.
  void feed(const SDL_Event& event, engine::Input& input);
  // Lifts the pointer where it is, if it is down: the window lost the player's attention.
  void release(engine::Input& input) { pointer_.release(input); }

 private:
  PrimaryPointer pointer_;
  float scale_x_ = 1.0f;
  float scale_y_ = 1.0f;
  float drawable_w_ = 0.0f;
  float drawable_h_ = 0.0f;
};

}  // namespace app

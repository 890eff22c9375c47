#pragma once
// Turns the window's mouse and touch events into the engine's primary pointer, as a phone
// would: the first finger down (or the left button) owns the pointer until it lifts, and every
// other finger is ignored. Positions become drawable pixels, the canvas's screen pixels.
#include <cstdint>
#include <optional>

#include <SDL.h>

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
  void release(engine::Input& input);

 private:
  enum class Owner : std::uint8_t { none, mouse, finger };
  void down(Owner owner, float x, float y, engine::Input& input);
  void move(float x, float y, engine::Input& input);
  void up(float x, float y, engine::Input& input);

  float scale_x_ = 1.0f;
  float scale_y_ = 1.0f;
  float drawable_w_ = 0.0f;
  float drawable_h_ = 0.0f;
  Owner owner_ = Owner::none;
  SDL_FingerID finger_ = 0;
  float last_x_ = 0.0f;
  float last_y_ = 0.0f;
};

}  // namespace app

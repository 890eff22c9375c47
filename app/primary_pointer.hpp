#pragma once
// The engine's primary pointer as a phone has it: the first finger down (or the left mouse
// button) owns the pointer until it lifts, and every other finger is ignored. The window and
// the web page turn their own events into these calls, with positions in canvas pixels.
#include <cstdint>

namespace engine {
class Input;
}

namespace app {

class PrimaryPointer {
 public:
  void mouse_down(float x, float y, engine::Input& input);
  // Only a held button moves the pointer: a phone has no hover.
  void mouse_move(float x, float y, engine::Input& input);
  void mouse_up(float x, float y, engine::Input& input);
  void finger_down(std::int64_t finger, float x, float y, engine::Input& input);
  void finger_move(std::int64_t finger, float x, float y, engine::Input& input);
  void finger_up(std::int64_t finger, float x, float y, engine::Input& input);
  // Lifts the pointer where it is, if it is down: the player's attention went elsewhere.
  void release(engine::Input& input);

 private:
  enum class Owner : std::uint8_t { none, mouse, finger };
  void down(Owner owner, float x, float y, engine::Input& input);
  void move(float x, float y, engine::Input& input);
  void up(float x, float y, engine::Input& input);
  bool owned_by(std::int64_t finger) const { return owner_ == Owner::finger && finger == finger_; }

  Owner owner_ = Owner::none;
  std::int64_t finger_ = 0;
  float last_x_ = 0.0f;
  float last_y_ = 0.0f;
};

}  // namespace app

#pragma once
// The primary pointer: the first touch or the left mouse button. The app feeds raw events
// between frames; a frame-start hook latches them, so every query below is stable for the whole
// frame. Positions are screen pixels with the origin at the top-left corner and y growing
// downwards, as the windowing layer reports them.
#include <vector>

#include "engine/core/frame_hooks.hpp"
#include "engine/core/math.hpp"
#include "engine/input/pointer_event.hpp"

namespace engine {

class World;

// How far in from each edge the screen is covered (a notch, rounded corners, a home bar), in
// screen pixels.
struct ScreenInsets {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  friend bool operator==(const ScreenInsets&, const ScreenInsets&) = default;
};

class Input {
 public:
  // Latches at the start of each frame, in the input phase.
  explicit Input(World& world);
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // A down while the pointer is already down (a second finger) and an up while it is not are ignored.
  void pointer_down(float x, float y);
  void pointer_move(float x, float y);
  void pointer_up(float x, float y);
  // Takes effect at once: the windowing layer reports it between frames.
  void set_screen_size(int width, int height);
  void set_safe_insets(ScreenInsets insets) { safe_insets_ = insets; }

  bool went_down() const { return went_down_; }
  bool held() const { return held_; }
  bool went_up() const { return went_up_; }
  Vec2 position() const { return position_; }
  // Where the latest press happened, in this frame or an earlier one.
  Vec2 press_position() const { return press_position_; }
  Vec2 screen_size() const { return screen_size_; }
  ScreenInsets safe_insets() const { return safe_insets_; }
  // This frame's events in the order they came; consecutive moves are merged into the last one.
  const std::vector<PointerEvent>& events() const { return frame_events_; }

  // Run by the frame-start hook.
  void latch();

 private:
  void push(PointerEvent::Kind kind, float x, float y);

  std::vector<PointerEvent> pending_;
  std::vector<PointerEvent> frame_events_;
  Vec2 raw_position_{0.0f};
  Vec2 position_{0.0f};
  Vec2 press_position_{0.0f};
  Vec2 screen_size_;
  ScreenInsets safe_insets_;
  bool raw_down_ = false;
  bool went_down_ = false;
  bool held_ = false;
  bool went_up_ = false;
  FrameHook hook_;
};

}  // namespace engine

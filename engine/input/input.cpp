/*
 * Queues raw pointer events as they arrive and turns them into one steady picture per frame. The
 * pointer calls change the raw state at once and go through push(); latch() swaps the queue in and
 * derives the flags and positions from it.
 */
#include "engine/input/input.hpp"

#include "engine/core/world.hpp"

namespace engine {

namespace {
constexpr Vec2 k_default_screen{1080.0f, 1920.0f};
}  // namespace

Input::Input(World& world)
    : screen_size_(k_default_screen), hook_(world.on_frame_start(FramePhase::input, [this] { latch(); })) {}

void Input::push(PointerEvent::Kind kind, float x, float y) {
  const Vec2 p{x, y};
  raw_position_ = p;
  // Only a move directly after another move is merged, so no move is carried across a down or an
  // up.
  if (kind == PointerEvent::Kind::move && !pending_.empty() && pending_.back().kind == PointerEvent::Kind::move) {
    pending_.back().position = p;
    return;
  }
  pending_.push_back({kind, p});
}

void Input::pointer_down(float x, float y) {
  if (raw_down_) return;
  raw_down_ = true;
  push(PointerEvent::Kind::down, x, y);
}

void Input::pointer_move(float x, float y) { push(PointerEvent::Kind::move, x, y); }

void Input::pointer_up(float x, float y) {
  if (!raw_down_) return;
  raw_down_ = false;
  push(PointerEvent::Kind::up, x, y);
}

void Input::set_screen_size(int width, int height) {
  screen_size_ = Vec2(static_cast<float>(width), static_cast<float>(height));
}

void Input::latch() {
  frame_events_.swap(pending_);
  pending_.clear();
  // A tap that starts and ends between two latches sets both flags while held() stays false.
  went_down_ = false;
  went_up_ = false;
  for (const PointerEvent& e : frame_events_) {
    if (e.kind == PointerEvent::Kind::down) {
      went_down_ = true;
      press_position_ = e.position;
    }
    if (e.kind == PointerEvent::Kind::up) went_up_ = true;
  }
  position_ = raw_position_;
  held_ = raw_down_;
}

}  // namespace engine

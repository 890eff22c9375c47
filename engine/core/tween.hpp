#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/ease.hpp"

namespace engine {

class TweenSystem;

struct PathOptions {
  // Fraction of the path length the target looks ahead to face along the path; 0 leaves its rotation alone.
  float look_ahead = 0.0f;
};

// A tween named by id. Once the tween has finished, been killed or lost its target, every call is a
// no-op and the queries read false. It must not outlive the world whose tween system made it.
class Tween {
 public:
  Tween() = default;

  Tween set_ease(Ease ease) const;
  // Runs after the end value is set, and only when the tween completes (or is killed with complete).
  Tween on_complete(std::function<void()> callback) const;
  Tween pause() const;
  Tween play() const;
  // With complete, the target jumps to the end value and the completion callback runs.
  void kill(bool complete = false) const;

  bool is_active() const;
  bool is_playing() const;
  std::uint64_t id() const { return id_; }
  friend bool operator==(const Tween&, const Tween&) = default;

 private:
  friend class TweenSystem;
  Tween(TweenSystem* system, std::uint64_t id) : system_(system), id_(id) {}

  TweenSystem* system_ = nullptr;
  std::uint64_t id_ = 0;
};

}  // namespace engine

/*
 * Forwards each call on a tween handle, with its stored id, to the system that made it; a
 * default-made handle has no system, so its calls do nothing. The chaining calls return a copy
 * naming the same tween.
 */
#include "engine/core/tween.hpp"

#include <utility>

#include "engine/core/tween_system.hpp"

namespace engine {

Tween Tween::set_ease(Ease ease) const {
  if (system_) system_->set_ease(id_, ease);
  return *this;
}

Tween Tween::on_complete(std::function<void()> callback) const {
  if (system_) system_->set_on_complete(id_, std::move(callback));
  return *this;
}

Tween Tween::pause() const {
  if (system_) system_->set_paused(id_, true);
  return *this;
}

Tween Tween::play() const {
  if (system_) system_->set_paused(id_, false);
  return *this;
}

void Tween::kill(bool complete) const {
  if (system_) system_->kill(id_, complete);
}

bool Tween::is_active() const { return system_ && system_->is_active(id_); }

bool Tween::is_playing() const { return system_ && system_->is_playing(id_); }

}  // namespace engine

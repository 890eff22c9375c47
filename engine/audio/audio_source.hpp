#pragma once
// Plays clips through the world's AudioBackend. Every one-shot is its own voice: a new one
// never cuts off one already playing. Without a backend, or while muted, disabled or inactive,
// nothing is heard and nothing fails.
#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace engine {

class AudioSource : public Component {
 public:
  // Plays at volume() * volume_scale; a null clip plays nothing.
  void play_one_shot(const std::shared_ptr<const AudioClip>& clip, float volume_scale = 1.0f);

  float volume() const { return volume_; }
  void set_volume(float volume);  // clamped to 0..1
  bool mute() const { return mute_; }
  void set_mute(bool mute) { mute_ = mute; }

 private:
  float volume_ = 1.0f;
  bool mute_ = false;
};

}  // namespace engine

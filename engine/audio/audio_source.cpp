/*
 * Turns a one-shot request into a backend call, or drops it silently when it cannot be heard.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/world.hpp"

namespace engine {

void AudioSource::play_one_shot(const std::shared_ptr<const AudioClip>& clip, float volume_scale) {
  if (!clip || mute_ || !is_active_and_enabled()) return;
  AudioBackend* backend = world().services().find<AudioBackend>();
  if (!backend) return;
  // Only the product is clamped: volume 0.5 at scale 3 gives 1.5 and plays at 1.
  backend->play(clip, std::clamp(volume_ * volume_scale, 0.0f, 1.0f));
}

// std::clamp would let NaN through, so it becomes silence.
void AudioSource::set_volume(float volume) { volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace engine

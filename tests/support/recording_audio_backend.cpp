/*
 * Notes each sound with the clock's time and frame; a null clip adds no play, but as music it
 * empties the current name.
 */
#include "tests/support/recording_audio_backend.hpp"

namespace engine {

void RecordingAudioBackend::play(std::shared_ptr<const AudioClip> clip, float volume) {
  if (!clip) return;
  plays_.push_back({clip->name(), volume, clock_ ? clock_->real_time : 0.0, clock_ ? clock_->frame_count : 0});
}

void RecordingAudioBackend::play_music(std::shared_ptr<const AudioClip> clip, float) {
  music_ = clip ? clip->name() : std::string();
}

}  // namespace engine

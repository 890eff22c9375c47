#include "engine/audio/limited_audio_backend.hpp"

#include <algorithm>
#include <utility>

namespace engine {

LimitedAudioBackend::LimitedAudioBackend(std::unique_ptr<AudioBackend> inner, const Time& clock, VoiceLimits limits)
    : inner_(std::move(inner)), clock_(clock), limits_(limits) {}

bool LimitedAudioBackend::admit(const AudioClip& clip, double now) {
  auto [it, first] = clips_.try_emplace(clip.name());
  Voices& voices = it->second;
  std::erase_if(voices.ends, [now](double end) { return end <= now; });
  if (!first && now - voices.last_start < limits_.restart) return false;
  if (static_cast<int>(voices.ends.size()) >= limits_.copies) return false;
  voices.last_start = now;
  voices.ends.push_back(now + clip.duration_seconds());
  return true;
}

void LimitedAudioBackend::play(std::shared_ptr<const AudioClip> clip, float volume) {
  if (!clip || !admit(*clip, clock_.real_time)) return;
  inner_->play(std::move(clip), std::clamp(volume, 0.0f, 1.0f) * limits_.headroom);
}

void LimitedAudioBackend::play_music(std::shared_ptr<const AudioClip> clip, float volume) {
  inner_->play_music(std::move(clip), volume);
}

void LimitedAudioBackend::stop_music() { inner_->stop_music(); }

}  // namespace engine

/*
 * Gates one-shots by bookkeeping alone: play() asks admit(), which predicts from start times and
 * clip durations what still sounds, and forwards only admitted clips.
 */
#include "engine/audio/limited_audio_backend.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int k_copies = 3;
constexpr double k_restart_seconds = 0.06;
constexpr float k_headroom = 0.5f;

}  // namespace

LimitedAudioBackend::LimitedAudioBackend(std::unique_ptr<AudioBackend> inner, const Time& clock)
    : inner_(std::move(inner)), clock_(clock) {}

bool LimitedAudioBackend::admit(const AudioClip& clip, double now) {
  // Clips that share a name share one set of limits.
  auto [it, first] = clips_.try_emplace(clip.name());
  Voices& voices = it->second;
  std::erase_if(voices.ends, [now](double end) { return end <= now; });
  // Without first, the default last_start of 0 would refuse a new clip while the clock is under
  // 0.06.
  if (!first && now - voices.last_start < k_restart_seconds) return false;
  if (static_cast<int>(voices.ends.size()) >= k_copies) return false;
  // Refusals leave last_start alone, so rapid requests cannot keep postponing the next start.
  voices.last_start = now;
  voices.ends.push_back(now + clip.duration_seconds());
  return true;
}

void LimitedAudioBackend::play(std::shared_ptr<const AudioClip> clip, float volume) {
  if (!clip || !admit(*clip, clock_.real_time)) return;
  // Clamped before halving: 1.5 gives 0.5, not 0.75.
  inner_->play(std::move(clip), std::clamp(volume, 0.0f, 1.0f) * k_headroom);
}

void LimitedAudioBackend::play_music(std::shared_ptr<const AudioClip> clip, float volume) {
  inner_->play_music(std::move(clip), volume);
}

void LimitedAudioBackend::stop_music() { inner_->stop_music(); }

}  // namespace engine

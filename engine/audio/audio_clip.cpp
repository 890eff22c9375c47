/*
 * Holds decoded samples and works out their length on demand: 88200 samples in 2 channels at 44100
 * Hz are 44100 frames, or 1 second.
 */
#include "engine/audio/audio_clip.hpp"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int sample_rate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sample_rate_(sample_rate), channels_(channels), samples_(std::move(samples)) {}

std::size_t AudioClip::frame_count() const {
  // Integer division drops an incomplete last frame: 7 stereo samples count as 3.
  return channels_ > 0 ? samples_.size() / static_cast<std::size_t>(channels_) : 0;
}

double AudioClip::duration_seconds() const {
  return sample_rate_ > 0 ? static_cast<double>(frame_count()) / sample_rate_ : 0.0;
}

}  // namespace engine

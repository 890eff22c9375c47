#pragma once
// Decoded sound, shared between the game thread and the mixer: immutable once made, so the
// audio thread reads it without locks for as long as it holds a shared_ptr to it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Samples are interleaved by channel, frame after frame.
  AudioClip(std::string name, int sample_rate, int channels, std::vector<std::int16_t> samples);

  const std::string& name() const { return name_; }
  int sample_rate() const { return sample_rate_; }
  int channels() const { return channels_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }
  std::size_t frame_count() const;
  double duration_seconds() const;

 private:
  std::string name_;
  int sample_rate_;
  int channels_;
  std::vector<std::int16_t> samples_;
};

}  // namespace engine

#pragma once
// Plays nothing and remembers every play, for tests and the headless demo.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/time.hpp"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
 public:
  struct Play {
    std::string clip;
    float volume = 0.0f;
    double real_time = 0.0;  // of the clock given, 0 without one
    std::uint64_t frame = 0;
  };

  // The clock is usually &world.time(); it must outlive the backend.
  explicit RecordingAudioBackend(const Time* clock = nullptr) : clock_(clock) {}

  void play(std::shared_ptr<const AudioClip> clip, float volume) override;
  void play_music(std::shared_ptr<const AudioClip> clip, float volume) override;
  void stop_music() override { music_.clear(); }
  const std::vector<Play>& plays() const { return plays_; }
  // The clip looping now; empty when none.
  const std::string& music() const { return music_; }
  void clear() { plays_.clear(); }

 private:
  const Time* clock_;
  std::vector<Play> plays_;
  std::string music_;
};

}  // namespace engine

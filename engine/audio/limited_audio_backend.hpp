#pragma once
// The mix's rule, in front of the backend that plays. Many hits in a moment must sound as a
// crowd, not as one clip stacked on itself into distortion: a one-shot starts only while fewer
// than three copies of its clip still sound and at least 60 ms after that clip last started, and
// it plays at half its volume, so what these limits let sound together stays under full scale.
// Time is the world's real clock, as sound plays in real time. The music passes through as it
// is: it is one voice, mixed under the one-shots by its own volume.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/time.hpp"

namespace engine {

class LimitedAudioBackend final : public AudioBackend {
 public:
  // The clock is usually the world's time(); it must outlive this backend.
  LimitedAudioBackend(std::unique_ptr<AudioBackend> inner, const Time& clock);

  void play(std::shared_ptr<const AudioClip> clip, float volume) override;
  void play_music(std::shared_ptr<const AudioClip> clip, float volume) override;
  void stop_music() override;

 private:
  struct Voices {
    double last_start = 0.0;
    std::vector<double> ends;  // of the copies that may still sound
  };
  bool admit(const AudioClip& clip, double now);

  std::unique_ptr<AudioBackend> inner_;
  const Time& clock_;
  std::map<std::string, Voices, std::less<>> clips_;
};

}  // namespace engine

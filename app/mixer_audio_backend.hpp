#pragma once
// Sound through SDL2_mixer: each one-shot takes a free mixer channel, so sounds overlap, and the
// music loops on a channel of its own; clips are converted once from the engine's decoded PCM to
// the device's format and kept.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.hpp"

namespace app {

class MixerAudioBackend final : public engine::AudioBackend {
 public:
  // Null with the reason in `error` when no audio device opens.
  static std::unique_ptr<MixerAudioBackend> open(std::string& error);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  void play(std::shared_ptr<const engine::AudioClip> clip, float volume) override;
  void play_music(std::shared_ptr<const engine::AudioClip> clip, float volume) override;
  void stop_music() override;
  // Paused sounds hold where they are and go on when resumed.
  void set_paused(bool paused);
  // Voices sounding now.
  int voices() const;

 private:
  struct Converted;
  MixerAudioBackend(int rate, unsigned short format, int channels);
  const Converted* converted(const std::shared_ptr<const engine::AudioClip>& clip);

  int rate_;
  unsigned short format_;
  int channels_;
  // Keyed by the clip, which each entry keeps alive.
  std::unordered_map<const engine::AudioClip*, std::unique_ptr<Converted>> chunks_;
};

}  // namespace app

#pragma once
// Sound in the browser through emscripten's OpenAL, which plays on the page's Web Audio
// context: each clip becomes one buffer, kept, and each one-shot takes a free source of a
// fixed set, so sounds overlap; with every source busy, the one-shot is dropped. The music loops
// on a source of its own; Web Audio through OpenAL has no fades, so it starts and stops at once.
#include <AL/alc.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace app::web {

class OpenAlAudioBackend final : public engine::AudioBackend {
 public:
  static constexpr int k_voices = 16;

  // Null with the reason in `error` when the page has no audio.
  static std::unique_ptr<OpenAlAudioBackend> open(std::string& error);
  ~OpenAlAudioBackend() override;
  OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
  OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

  void play(std::shared_ptr<const engine::AudioClip> clip, float volume) override;
  void play_music(std::shared_ptr<const engine::AudioClip> clip, float volume) override;
  void stop_music() override;
  // Paused sounds hold where they are and go on when resumed.
  void set_paused(bool paused);

 private:
  struct Buffer {
    std::shared_ptr<const engine::AudioClip> clip;
    unsigned id = 0;
  };
  OpenAlAudioBackend(ALCdevice* device, ALCcontext* context, const std::array<unsigned, k_voices>& sources,
                     unsigned music);
  unsigned buffer(const std::shared_ptr<const engine::AudioClip>& clip);

  ALCdevice* device_;
  ALCcontext* context_;
  std::array<unsigned, k_voices> sources_;
  unsigned music_;
  const engine::AudioClip* music_clip_ = nullptr;  // kept alive by its entry in buffers_
  std::vector<unsigned> paused_;
  // Keyed by the clip, which each entry keeps alive.
  std::unordered_map<const engine::AudioClip*, Buffer> buffers_;
};

}  // namespace app::web

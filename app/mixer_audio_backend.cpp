#include "app/mixer_audio_backend.hpp"

#include <cmath>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef SKYVANE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "engine/audio/audio_clip.hpp"

namespace app {
namespace {

constexpr int k_rate = 48000;
constexpr int k_channels = 2;
constexpr int k_buffer_frames = 1024;  // about 21 ms: a tap's sound follows the tap
constexpr int k_voices = 16;
// Channel 0 loops the music; the one-shots share the rest as one group, so a burst of them can
// never take the music's channel.
constexpr int k_music_channel = 0;
constexpr int k_effects_group = 1;
constexpr int k_music_fade_in_ms = 1500;
constexpr int k_music_fade_out_ms = 600;

#ifdef SKYVANE_ALSA
void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}
#endif

// Without a sound card ALSA writes a screenful of its own reasons to the terminal; the one line
// that matters, that the game plays silently, is the game's own, in its log.
void quiet_alsa() {
#ifdef SKYVANE_ALSA
  snd_lib_error_set_handler(ignore_alsa_error);
#endif
}

// Music on its way out counts as stopped: asked for again, it comes back.
bool music_sounding() {
  return Mix_Playing(k_music_channel) && Mix_FadingChannel(k_music_channel) != MIX_FADING_OUT;
}

}  // namespace

// One clip in the device's format. The clip pointer keeps the map's key from being reused by
// another clip at the same address.
struct MixerAudioBackend::Converted {
  std::shared_ptr<const engine::AudioClip> clip;
  std::vector<Uint8> bytes;  // the chunk points into these
  Mix_Chunk* chunk = nullptr;
  // Runs before bytes is destroyed. The chunk does not own its samples, so this frees just the
  // chunk, and a null one is fine.
  ~Converted() { Mix_FreeChunk(chunk); }
};

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(std::string& error) {
  quiet_alsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(k_rate, AUDIO_S16SYS, k_channels, k_buffer_frames) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  Mix_AllocateChannels(k_voices + 1);
  Mix_GroupChannels(k_music_channel + 1, k_voices, k_effects_group);
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(rate, format, channels));
}

MixerAudioBackend::MixerAudioBackend(int rate, unsigned short format, int channels)
    : rate_(rate), format_(format), channels_(channels) {}

MixerAudioBackend::~MixerAudioBackend() {
  // Nothing may still read a chunk when it is freed.
  Mix_HaltChannel(-1);
  // Done by hand here, because members are destroyed after this body, when the mixer is already
  // closed.
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const MixerAudioBackend::Converted* MixerAudioBackend::converted(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (!clip || clip->channels() <= 0 || clip->sample_rate() <= 0) return nullptr;
  if (const auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.get();
  SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip->channels()),
                                               clip->sample_rate(), format_, static_cast<Uint8>(channels_), rate_);
  if (!stream) return nullptr;
  const auto& samples = clip->samples();
  auto entry = std::make_unique<Converted>();
  entry->clip = clip;
  if (SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * sizeof(samples[0]))) == 0 &&
      SDL_AudioStreamFlush(stream) == 0) {
    entry->bytes.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, entry->bytes.data(), static_cast<int>(entry->bytes.size()));
    entry->bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  }
  SDL_FreeAudioStream(stream);
  if (entry->bytes.empty()) return nullptr;
  entry->chunk = Mix_QuickLoad_RAW(entry->bytes.data(), static_cast<Uint32>(entry->bytes.size()));
  if (!entry->chunk) return nullptr;
  return chunks_.emplace(clip.get(), std::move(entry)).first->second.get();
}

void MixerAudioBackend::play(std::shared_ptr<const engine::AudioClip> clip, float volume) {
  const Converted* sound = converted(clip);
  if (!sound) return;
  int channel = Mix_GroupAvailable(k_effects_group);
  if (channel < 0) {
    // Every voice busy: the oldest sound gives way to the newest.
    channel = Mix_GroupOldest(k_effects_group);
    Mix_HaltChannel(channel);
  }
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, sound->chunk, 0);
}

void MixerAudioBackend::play_music(std::shared_ptr<const engine::AudioClip> clip, float volume) {
  const Converted* sound = converted(clip);
  if (!sound) return;
  Mix_Volume(k_music_channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  if (music_sounding() && Mix_GetChunk(k_music_channel) == sound->chunk) return;
  Mix_HaltChannel(k_music_channel);
  Mix_FadeInChannel(k_music_channel, sound->chunk, -1, k_music_fade_in_ms);
}

void MixerAudioBackend::stop_music() {
  if (music_sounding()) Mix_FadeOutChannel(k_music_channel, k_music_fade_out_ms);
}

void MixerAudioBackend::set_paused(bool paused) {
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

int MixerAudioBackend::voices() const { return Mix_Playing(-1); }

}  // namespace app

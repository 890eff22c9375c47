/*
 * Plays clips through OpenAL sources that are created once, on opening, and reused until
 * destruction. A clip passed to play or play_music is first checked, then turned into a buffer on
 * first use and kept in a map both share. Pausing records which sources it stopped, so that
 * resuming restarts just those.
 */
#include "app/web/openal_audio_backend.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_clip.hpp"

namespace app::web {
namespace {

ALint state_of(ALuint source) {
  // Starts as stopped, so a query that writes nothing leaves the source counted as free.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

// OpenAL buffers take mono or stereo only.
bool playable(const std::shared_ptr<const engine::AudioClip>& clip) {
  return clip && !clip->samples().empty() && clip->channels() >= 1 && clip->channels() <= 2;
}

}  // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::open(std::string& error) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    error = "no audio device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  // The al calls below act on the current context, so it has to be current before sources are
  // made.
  if (!context || !alcMakeContextCurrent(context)) {
    error = "no audio context";
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  std::array<ALuint, k_voices> sources{};
  alGenSources(k_voices, sources.data());
  ALuint music = 0;
  alGenSources(1, &music);
  alSourcei(music, AL_LOOPING, AL_TRUE);
  return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(device, context, sources, music));
}

OpenAlAudioBackend::OpenAlAudioBackend(ALCdevice* device, ALCcontext* context,
                                       const std::array<unsigned, k_voices>& sources, unsigned music)
    : device_(device), context_(context), sources_(sources), music_(music) {}

OpenAlAudioBackend::~OpenAlAudioBackend() {
  // A buffer still attached to a source cannot be deleted.
  alDeleteSources(k_voices, sources_.data());
  alDeleteSources(1, &music_);
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

// Callers check playable() first, since only one or two channels map to a format here. The map
// entry holds the clip, so its address cannot be reused by another clip and find the wrong buffer.
unsigned OpenAlAudioBackend::buffer(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (const auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.id;
  Buffer made{clip, 0};
  alGenBuffers(1, &made.id);
  const auto& samples = clip->samples();
  alBufferData(made.id, clip->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip->sample_rate());
  buffers_.emplace(clip.get(), made);
  return made.id;
}

void OpenAlAudioBackend::play(std::shared_ptr<const engine::AudioClip> clip, float volume) {
  if (!playable(clip)) return;
  for (ALuint source : sources_) {
    const ALint state = state_of(source);
    // A paused source counts as busy: it still holds a sound that set_paused(false) will continue.
    if (state == AL_PLAYING || state == AL_PAUSED) continue;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer(clip)));
    alSourcef(source, AL_GAIN, volume);
    alSourcePlay(source);
    return;
  }
}

void OpenAlAudioBackend::play_music(std::shared_ptr<const engine::AudioClip> clip, float volume) {
  if (!playable(clip)) return;
  alSourcef(music_, AL_GAIN, volume);
  // Asking again for the current music changes only its volume; the track neither restarts nor
  // leaves a pause.
  if (clip.get() == music_clip_ && state_of(music_) != AL_STOPPED) return;
  // OpenAL refuses a new buffer on a source that is playing or paused, so the stop comes first.
  alSourceStop(music_);
  alSourcei(music_, AL_BUFFER, static_cast<ALint>(buffer(clip)));
  music_clip_ = clip.get();
  alSourcePlay(music_);
}

void OpenAlAudioBackend::stop_music() {
  alSourceStop(music_);
  // Otherwise resuming would start the stopped music again.
  std::erase(paused_, music_);
  music_clip_ = nullptr;
}

void OpenAlAudioBackend::set_paused(bool paused) {
  if (paused) {
    auto pause = [this](ALuint source) {
      // Skips idle sources, and on a second pause in a row those already listed, so none is added
      // twice.
      if (state_of(source) != AL_PLAYING) return;
      alSourcePause(source);
      paused_.push_back(source);
    };
    for (ALuint source : sources_) pause(source);
    pause(music_);
    return;
  }
  for (ALuint source : paused_) alSourcePlay(source);
  paused_.clear();
}

}  // namespace app::web

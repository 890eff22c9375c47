#pragma once
// Where sounds go. Registered as services().add<AudioBackend>(...) so sources find it by the
// interface type. An implementation may mix on its own thread: it keeps the clip's shared_ptr
// for as long as the sound plays, and play() must not block the game thread.
#include <memory>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the clip from its first frame, mixed over every sound already playing; volume 0..1.
  virtual void play(std::shared_ptr<const AudioClip> clip, float volume) = 0;
  // Loops the clip, fading in, in place of any music; music already playing this clip goes on
  // where it is.
  virtual void play_music(std::shared_ptr<const AudioClip> clip, float volume) = 0;
  // Fades the music out; nothing when none plays.
  virtual void stop_music() = 0;
};

}  // namespace engine

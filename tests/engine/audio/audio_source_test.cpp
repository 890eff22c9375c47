/*
 * Checks what an AudioSource passes on to the world's AudioBackend when asked for one-shot sounds.
 * A recording backend is registered among the world's services, and the tests read back the frame,
 * time, clip and volume of each play that reached it. The recorder belongs to the world, so its
 * reference is good only while that world lives.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/recording_audio_backend.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// One second of mono sound: 8000 samples at 8000 Hz, all of the same value.
std::shared_ptr<const AudioClip> clip(const char* name) {
  return std::make_shared<const AudioClip>(name, 8000, 1, std::vector<std::int16_t>(8000, 100));
}

RecordingAudioBackend& install_recorder(World& world) {
  // The recorder reads the world's own clock, which is how a play can be matched to a frame. The
  // reference is taken before the pointer is moved into the services.
  auto backend = std::make_unique<RecordingAudioBackend>(&world.time());
  RecordingAudioBackend& ref = *backend;
  world.services().add<AudioBackend>(std::move(backend));
  return ref;
}

TEST(AudioSource, OneShotsOverlapInsteadOfCuttingEachOtherOff) {
  World world;
  RecordingAudioBackend& backend = install_recorder(world);
  AudioSource& source = world.create_object("ArrowPapaController").add_component<AudioSource>();
  world.step(3);

  source.play_one_shot(clip("collision"));
  source.play_one_shot(clip("collision"));
  source.play_one_shot(clip("increase"));

  ASSERT_EQ(backend.plays().size(), 3u);
  for (const RecordingAudioBackend::Play& play : backend.plays()) {
    EXPECT_EQ(play.frame, 3u);
    EXPECT_DOUBLE_EQ(play.real_time, world.time().real_time);
  }
  EXPECT_EQ(backend.plays()[1].clip, "collision");
  EXPECT_EQ(backend.plays()[2].clip, "increase");
}

TEST(AudioSource, VolumeMuteAndEnabledDecideWhatIsHeard) {
  struct Case {
    const char* what;
    float volume;
    float scale;
    bool mute;
    bool enabled;
    bool object_active;
    int plays;
    float heard;
  };
  // Source volume and shot scale multiply, 0.5 by 0.5 giving 0.25, and a source volume of 3 is
  // heard as 1. Silent cases must not reach the backend at all, rather than arrive with volume 0.
  const std::vector<Case> cases = {
      {"full", 1.0f, 1.0f, false, true, true, 1, 1.0f},
      {"source and shot volumes multiply", 0.5f, 0.5f, false, true, true, 1, 0.25f},
      {"volume is clamped", 3.0f, 1.0f, false, true, true, 1, 1.0f},
      {"muted", 1.0f, 1.0f, true, true, true, 0, 0.0f},
      {"component disabled", 1.0f, 1.0f, false, false, true, 0, 0.0f},
      {"object inactive", 1.0f, 1.0f, false, true, false, 0, 0.0f},
  };
  for (const Case& c : cases) {
    World world;
    RecordingAudioBackend& backend = install_recorder(world);
    GameObject& object = world.create_object("GameUIController");
    AudioSource& source = object.add_component<AudioSource>();
    source.set_volume(c.volume);
    source.set_mute(c.mute);
    source.set_enabled(c.enabled);
    object.set_active(c.object_active);

    source.play_one_shot(clip("click"), c.scale);
    ASSERT_EQ(static_cast<int>(backend.plays().size()), c.plays) << c.what;
    if (c.plays) {
      EXPECT_FLOAT_EQ(backend.plays()[0].volume, c.heard) << c.what;
    }
  }
}

TEST(AudioSource, WithoutABackendOrAClipNothingIsPlayed) {
  World world;
  AudioSource& source = world.create_object("LoginController").add_component<AudioSource>();
  // No backend is registered yet, so these calls only have to return; the null clip is tried again
  // below with a backend present.
  source.play_one_shot(clip("click"));
  source.play_one_shot(nullptr);

  RecordingAudioBackend& backend = install_recorder(world);
  source.play_one_shot(nullptr);
  EXPECT_TRUE(backend.plays().empty());
}

}  // namespace
}  // namespace engine

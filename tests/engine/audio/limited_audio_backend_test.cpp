#include "engine/audio/limited_audio_backend.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "tests/support/recording_audio_backend.hpp"

namespace engine {
namespace {

constexpr int k_rate = 8000;

std::shared_ptr<const AudioClip> clip(const char* name, double seconds) {
  return std::make_shared<const AudioClip>(name, k_rate, 1,
                                           std::vector<std::int16_t>(static_cast<std::size_t>(seconds * k_rate), 100));
}

// A limited backend in front of a recorder, on a world's clock.
struct Limited {
  Limited() {
    auto inner = std::make_unique<RecordingAudioBackend>(&world.time());
    recorder = inner.get();
    backend = std::make_unique<LimitedAudioBackend>(std::move(inner), world.time());
  }
  // Asks for the clip on each of these frames, in order; gives the frames on which it was heard.
  std::vector<std::uint64_t> heard(const std::shared_ptr<const AudioClip>& sound, const std::vector<int>& frames) {
    for (int frame : frames) {
      world.step(frame - static_cast<int>(world.time().frame_count));
      backend->play(sound, 1.0f);
    }
    std::vector<std::uint64_t> out;
    for (const RecordingAudioBackend::Play& play : recorder->plays()) out.push_back(play.frame);
    return out;
  }

  World world;
  RecordingAudioBackend* recorder = nullptr;
  std::unique_ptr<LimitedAudioBackend> backend;
};

std::vector<int> every(int step, int until) {
  std::vector<int> frames;
  for (int f = 0; f < until; f += step) frames.push_back(f);
  return frames;
}

TEST(LimitedAudioBackend, AClipRestartsOnlyAfterTheIntervalAndWhileFewerThanThreeCopiesSound) {
  struct Case {
    const char* what;
    double clip_seconds;
    std::vector<int> asked;
    std::vector<std::uint64_t> heard;
  };
  const std::vector<Case> cases = {
      {"twice in one frame is once", 1.0, {5, 5}, {5}},
      {"every frame is every fourth, 60 ms apart at most", 0.1, every(1, 13), {0, 4, 8, 12}},
      // Each copy rings 1 s: the fourth start waits for the first copy to end at frame 60.
      {"three copies at once", 1.0, every(6, 67), {0, 6, 12, 60, 66}},
      {"a copy that has ended makes room at once", 0.05, every(4, 13), {0, 4, 8, 12}},
  };
  for (const Case& c : cases) {
    Limited fresh;
    EXPECT_EQ(fresh.heard(clip("collision", c.clip_seconds), c.asked), c.heard) << c.what;
  }
}

TEST(LimitedAudioBackend, EachClipHasItsOwnLimits) {
  Limited mix;
  for (const char* name : {"collision", "obtainCoin", "click", "collision"}) mix.backend->play(clip(name, 1.0), 1.0f);
  ASSERT_EQ(mix.recorder->plays().size(), 3u);
  EXPECT_EQ(mix.recorder->plays()[2].clip, "click");
}

TEST(LimitedAudioBackend, EveryVoicePlaysAtHalfItsVolume) {
  Limited mix;
  const std::vector<std::pair<float, float>> cases = {{1.0f, 0.5f}, {0.4f, 0.2f}, {3.0f, 0.5f}, {-1.0f, 0.0f}};
  int n = 0;
  for (const auto& [asked, heard] : cases) {
    mix.backend->play(clip(("clip" + std::to_string(n++)).c_str(), 0.1), asked);
    EXPECT_FLOAT_EQ(mix.recorder->plays().back().volume, heard) << asked;
  }
}

float peak_of(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float v : samples) peak = std::max(peak, std::abs(v));
  return peak;
}

// The shipped clips, mixed as the limits let them through, stay under full scale in the busiest
// moment a level has: the podium finale, a hit and a coin asked for every frame, then the landing
// and the win together, over the music at its loudest.
TEST(LimitedAudioBackend, TheFinalesCrowdOverTheMusicStaysUnderFullScale) {
  constexpr int k_mix_rate = 44100;
  constexpr float k_music_volume = 0.4f;  // the game's
  Limited mix;
  Resources resources(mix.world, (std::filesystem::path(__FILE__).parent_path() / "../../../assets").string());
  auto sound = [&](std::string_view name) {
    auto loaded = resources.sound(name);
    EXPECT_TRUE(loaded) << loaded.error();
    return loaded ? *loaded : clip("missing", 0.0);
  };
  for (int frame = 0; frame <= 120; ++frame) {
    mix.backend->play(sound("collision"), 1.0f);
    mix.backend->play(sound("obtainCoin"), 1.0f);
    if (frame == 60) {
      mix.backend->play(sound("landing"), 1.0f);
      mix.backend->play(sound("win"), 1.0f);
    }
    mix.world.step(1);
  }

  std::vector<float> crowd(static_cast<std::size_t>(4 * k_mix_rate), 0.0f);
  for (const RecordingAudioBackend::Play& play : mix.recorder->plays()) {
    const auto played = sound(play.clip);
    const auto stretch = static_cast<std::size_t>(k_mix_rate / played->sample_rate());
    const auto first = static_cast<std::size_t>(std::lround(play.real_time * k_mix_rate));
    for (std::size_t i = 0; i < played->samples().size() * stretch && first + i < crowd.size(); ++i)
      crowd[first + i] += static_cast<float>(played->samples()[i / stretch]) * play.volume;
  }
  const std::vector<std::int16_t>& music = sound("music")->samples();
  const float music_peak = peak_of(std::vector<float>(music.begin(), music.end())) * k_music_volume;

  EXPECT_GT(mix.recorder->plays().size(), 10u);
  EXPECT_LT(peak_of(crowd) + music_peak, 32767.0f);
}

}  // namespace
}  // namespace engine

#include "game/ui/landing_celebration.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particles/particle_system.hpp"
#include "game/track/podium.hpp"
#include "tests/game/ui/screens_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_content = "screens/landing_celebration/content";
constexpr const char* k_multiplier = "screens/landing_celebration/content/badge/plate/label";

class LandingCelebrationTest : public ScreensTest {
 protected:
  void land(float magnification) {
    fly(world_);
    run_of(world_).land_on_podium(magnification);
    run_of(world_).end(RunEnd::podium);
  }
  // Frames from now until the success screen is up; -1 when it is not up within ten seconds.
  int frames_until_success() {
    for (int frame = 0; frame <= 600; ++frame, world_.step(1))
      if (success_up()) return frame;
    return -1;
  }
};

class CelebratedMultiplier : public LandingCelebrationTest, public ::testing::WithParamInterface<float> {};

// The run's end is told at once (the flow moves the record on then); only the screen waits for
// the beat, and it opens once.
TEST_P(CelebratedMultiplier, ShowsThePodiumsMultiplierForABeatThenTheSuccessScreenOpensOnce) {
  enter_game();
  const std::int32_t level = record().default_model_level;
  land(GetParam());
  EXPECT_EQ(record().default_model_level, level + 1);
  world_.step(1);
  EXPECT_TRUE(shown(k_content));
  EXPECT_EQ(text_of(k_multiplier), podium_label(GetParam()));
  EXPECT_FALSE(success_up());

  const int beat = frames_until_success();
  EXPECT_GE(beat, 30);
  EXPECT_LE(beat, 150);
  EXPECT_FALSE(shown(k_content)) << "the celebration has left the screen to the success screen";
  seconds(3.0);
  EXPECT_TRUE(success_up());
  EXPECT_EQ(host_calls("ShowChaPing"), 1) << "a first win asks for one interstitial, at the screen's opening";
}

INSTANTIATE_TEST_SUITE_P(Podiums, CelebratedMultiplier, ::testing::Values(1.0f, 2.8f, 5.0f),
                         [](const ::testing::TestParamInfo<float>& p) { return "Index" + std::to_string(p.index); });

TEST_F(LandingCelebrationTest, ALostRunOpensItsScreenAtOnceUncelebrated) {
  enter_game();
  fly(world_);
  stop_flying(world_);
  world_.step(1);
  EXPECT_TRUE(shown("screens/failed_layer"));
  EXPECT_FALSE(shown(k_content));
}

// On their own the fireworks a win switches on wait 3 s or more for their first burst.
TEST_F(LandingCelebrationTest, TheFireworksTheWinLitBurstAtOnceAndTheOthersStayDark) {
  enter_game();
  const std::vector<Podium*> podiums = world_.find_objects_of_type<Podium>(true);
  ASSERT_GT(podiums.size(), 2u);
  const Podium& landed = *podiums[2];
  ASSERT_FALSE(landed.fireworks_effects.empty());
  for (const auto& firework : landed.fireworks_effects) firework->game_object().set_active(true);
  land(landed.magnification);
  world_.step(1);
  for (const Podium* podium : podiums)
    for (const auto& firework : podium->fireworks_effects)
      EXPECT_EQ(firework->is_playing(), podium == &landed) << podium->game_object().name();
}

}  // namespace
}  // namespace ZandrelSkyvane

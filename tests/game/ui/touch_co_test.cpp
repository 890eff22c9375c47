#include "game/ui/touch_co.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "game/ui/about_co.hpp"
#include "tests/game/ui/screens_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

class TouchCoTest : public ScreensTest {
 protected:
  // Taps the secret switch once per entry, `gap` seconds after the tap before.
  void taps(const std::vector<double>& gaps) {
    for (double gap : gaps) {
      seconds(gap);
      ASSERT_TRUE(ui_.click("touch_co"));
    }
  }
  int boxes() { return static_cast<int>(world_.find_objects_of_type<AboutCo>().size()); }
};

TEST_F(TouchCoTest, TheSwitchIsInvisibleAndTheNinthQuickTapOpensOneBox) {
  enter_game();
  EXPECT_EQ(widget("top_bar/coin_bar/touch_co").get_component<engine::Image>()->color(), engine::Vec4{0.0f});
  seconds(1.0);
  taps(std::vector<double>(8, 0.3));
  world_.step(1);
  EXPECT_EQ(boxes(), 0);
  taps({0.3});
  world_.step(1);
  EXPECT_EQ(boxes(), 1);
  // The box covers the switch now; a tenth quick tap that reached it would still open no other.
  seconds(0.3);
  world_.find_objects_of_type<TouchCo>().front()->TouchDown();
  world_.step(1);
  EXPECT_EQ(boxes(), 1);
  // On the canvas drawn over all others, with the bridge's version.
  AboutCo& box = *world_.find_objects_of_type<AboutCo>().front();
  EXPECT_EQ(box.transform().parent(), &hud().transform());
  EXPECT_EQ(box._verText->text(), "v1.2.1");
}

TEST_F(TouchCoTest, APauseOfMoreThanHalfASecondStartsTheCountAgain) {
  enter_game();
  seconds(1.0);
  taps({0.3, 0.3, 0.3, 0.3, 0.6, 0.3, 0.3, 0.3, 0.3});
  world_.step(1);
  EXPECT_EQ(boxes(), 0);
  taps({0.3, 0.3, 0.3, 0.3});
  world_.step(1);
  EXPECT_EQ(boxes(), 1) << "the fifth tap began a new run of nine";
}

TEST_F(TouchCoTest, ATapExactlyHalfASecondAfterTheLastStillCounts) {
  enter_game();
  // From 8 s on, quarter-second steps add up exactly until 16 s: each gap below is 0.5 to the bit.
  seconds(8.0);
  for (int tap = 0; tap < 9; ++tap) {
    world_.step(2, 0.25);
    ASSERT_TRUE(ui_.click("touch_co"));
  }
  world_.step(1);
  EXPECT_EQ(boxes(), 1);
}

TEST_F(TouchCoTest, TheAboutBoxIgnoresTapsInItsFirstSecondThenClosesOnOne) {
  enter_game();
  seconds(1.0);
  taps(std::vector<double>(9, 0.1));
  world_.step(1);
  ASSERT_EQ(boxes(), 1);
  seconds(0.8);
  EXPECT_TRUE(ui_.click("about"));
  world_.step(1);
  EXPECT_EQ(boxes(), 1);
  seconds(0.3);
  EXPECT_TRUE(ui_.click("about"));
  world_.step(1);
  EXPECT_EQ(boxes(), 0);
}

}  // namespace
}  // namespace ZandrelSkyvane

// A result screen's buttons take only a press that began on them once the screen is in: not the
// steering finger still down when the run ended, nor a tap while the screen comes in.
#include "game/ui/result_screen_presses.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/input/input.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/game/ui/screens_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

class ResultScreenPressesTest : public ScreensTest {
 protected:
  engine::Input& input() { return *world_.services().find<engine::Input>(); }
  engine::Vec2 centre_of(const std::string& path) {
    const auto* rt = widget(path).get_component<engine::RectTransform>();
    rt->sync();
    return rt->screen_rect().center();
  }
};

struct PressCase {
  const char* name;
  const char* screen;
  const char* button;
  double down_at;  // seconds after the run ended; negative: the finger was down before
  bool acts;
};

void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class ResultScreenPress : public ResultScreenPressesTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ResultScreenPress, ActsOnlyOnAPressBegunOnItOnceTheScreenIsIn) {
  const PressCase& c = GetParam();
  const std::string screen = std::string("screens/") + c.screen;
  const std::string button = screen + "/panel/" + c.button;
  const bool success = std::string(c.screen) == "success_layer";
  // Ends the run under way.
  const auto end_run = [&] {
    if (success)
      win(1.2f, 5);
    else
      stop_flying(world_);
  };
  enter_game();
  // Where the button stands once its screen is in, from a first opening that is then closed.
  fly(world_);
  end_run();
  seconds(1.0);
  const engine::Vec2 at = centre_of(button);
  ASSERT_TRUE(ui_.click(c.button));
  seconds(2.0);
  ASSERT_FALSE(shown(screen));

  fly(world_);
  if (c.down_at < 0.0) input().pointer_down(at.x, at.y);  // steering there when the run ends
  world_.step(1);
  end_run();
  if (c.down_at >= 0.0) {
    seconds(c.down_at);
    input().pointer_down(at.x, at.y);
  }
  seconds(1.0);
  input().pointer_up(at.x, at.y);
  seconds(2.0);
  EXPECT_EQ(shown(screen), !c.acts);
}

INSTANTIATE_TEST_SUITE_P(
    EachScreen, ResultScreenPress,
    ::testing::Values(PressCase{"FailedHeldFromTheRun", "failed_layer", "btn_restart", -1.0, false},
                      PressCase{"FailedPressedComingIn", "failed_layer", "btn_restart", 0.1, false},
                      PressCase{"FailedPressedOnceIn", "failed_layer", "btn_restart", 0.6, true},
                      PressCase{"PlainRewardHeldFromTheRun", "success_layer", "item/def", -1.0, false},
                      PressCase{"PlainRewardPressedComingIn", "success_layer", "item/def", 0.3, false},
                      PressCase{"PlainRewardPressedOnceIn", "success_layer", "item/def", 0.9, true}),
    [](const ::testing::TestParamInfo<PressCase>& shown_case) { return std::string(shown_case.param.name); });

}  // namespace
}  // namespace ZandrelSkyvane

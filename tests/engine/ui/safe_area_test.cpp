/*
 * Checks that a SafeArea's rectangle is the canvas less the screen insets. Insets are given to
 * Input in screen pixels and the rectangle is read in canvas units, so each expectation divides by
 * the canvas scale. The second test changes insets and screen size between frames and follows a
 * button anchored inside the area, both by its rectangle and by where taps land.
 */
#include "engine/ui/safe_area.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.hpp"
#include "ui_scene.hpp"

namespace engine {
namespace {

using test::UiScene;

::testing::AssertionResult near(const Rect& actual, const Rect& expected) {
  // The four differences are summed, so the tolerance covers the whole rectangle and absorbs
  // rounded values such as 213.333. A NaN fails the comparison and so counts as not near.
  const float d = std::fabs(actual.x - expected.x) + std::fabs(actual.y - expected.y) +
                  std::fabs(actual.width - expected.width) + std::fabs(actual.height - expected.height);
  if (d <= 4e-3f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.width << ", "
                                       << actual.height << ") is not (" << expected.x << ", " << expected.y << ", "
                                       << expected.width << ", " << expected.height << ")";
}

GameObject& safe_area(UiScene& scene) {
  GameObject& area = scene.world.create_object("safe", &scene.root());
  area.add_component<SafeArea>();
  return area;
}

TEST(SafeArea, CoversTheCanvasLessTheInsetsInCanvasUnits) {
  struct Case {
    std::string name;
    int width, height;
    ScreenInsets insets;
    Rect expected;  // canvas units, y up
  };
  // 390 x 844 page pixels at a ratio of 2: pixels a canvas unit, the width's ratio to 1080.
  constexpr float k_phone = 780.0f / 1080.0f;
  // Insets run left, top, right, bottom. In the turned phone the height sets the scale: 1080 /
  // 1920 = 0.5625 pixels a unit, so 120 on the left becomes 213.333, left and right together 180
  // become 320, and 42 at the bottom becomes 74.667.
  const std::vector<Case> cases = {
      {"no insets", 1080, 1920, {}, {0, 0, 1080, 1920}},
      {"notch and home bar at scale 1", 1080, 2340, {0, 140, 0, 100}, {0, 100, 1080, 2100}},
      // 390 x 844 page pixels at a ratio of 2: 0.7222 pixels a unit, 1080 x 2337.2 units.
      {"phone at under one pixel a unit", 780, 1688, {0, 94, 0, 68}, {0, 68 / k_phone, 1080, (1688 - 162) / k_phone}},
      {"a turned phone's side notch", 1920, 1080, {120, 0, 60, 42},
       {213.333f, 74.667f, 3413.333f - 320, 1920 - 74.667f}},
  };
  for (const Case& c : cases) {
    UiScene scene(c.width, c.height);
    scene.input.set_safe_insets(c.insets);
    EXPECT_TRUE(near(RectTransform::of(safe_area(scene)).canvas_rect(), c.expected)) << c.name;
  }
}

TEST(SafeArea, FollowsInsetsAndSizeThatChangeLaterAndCarriesItsWidgets) {
  UiScene scene;
  GameObject& area = safe_area(scene);
  Button& corner = scene.button("corner", &area.transform(), {0, 0}, {100, 100});
  RectTransform& button = RectTransform::of(corner.game_object());
  button.set_anchors(Vec2(1.0f), Vec2(1.0f));
  button.set_anchored_position({-50, -50});
  scene.world.step(1);
  EXPECT_TRUE(near(button.canvas_rect(), {980, 1820, 100, 100}));

  // Right 30 and top 120 move the area's top-right corner to (1050, 1800), and the 100-unit button
  // goes with it to (950, 1700). Taps are offsets from the canvas centre (540, 960), so (460, 790)
  // is the new middle (1000, 1750).
  scene.input.set_safe_insets({0, 120, 30, 0});
  scene.world.step(1);
  EXPECT_TRUE(near(button.canvas_rect(), {950, 1700, 100, 100}));
  scene.tap({490, 910});  // where it was
  EXPECT_EQ(scene.take_log(), "");
  scene.tap({460, 790});
  EXPECT_EQ(scene.take_log(), "corner down, corner up, corner click");

  // The same insets in pixels cover twice the canvas units at half the scale.
  scene.input.set_screen_size(540, 960);
  scene.world.step(1);
  EXPECT_TRUE(near(button.canvas_rect(), {920, 1580, 100, 100}));
}

}  // namespace
}  // namespace engine

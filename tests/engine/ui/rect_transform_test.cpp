/*
 * Checks how RectTransform turns anchors, pivot, size delta and anchored position into rectangles,
 * in canvas units and in screen pixels. Canvas units have y up from the bottom left, screen
 * rectangles y down from the top left, and the canvas scale factor links the two. Tests build
 * widgets in a UiScene of a chosen size, then change the screen, the transform, the width or the
 * parent and compare the rectangles. Expected values follow from a 1080 x 1920 reference layout.
 */
#include "engine/ui/rect_transform.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/tween_system.hpp"
#include "engine/ui/canvas.hpp"
#include "ui_scene.hpp"

namespace engine {
namespace {

using test::UiScene;

// Allowed error per field on average: near adds up the four differences and compares them with
// four times this, so a single field may be off by as much as 0.004.
constexpr float k_tolerance = 1e-3f;

::testing::AssertionResult near(const Rect& actual, const Rect& expected) {
  const float d = std::fabs(actual.x - expected.x) + std::fabs(actual.y - expected.y) +
                  std::fabs(actual.width - expected.width) + std::fabs(actual.height - expected.height);
  if (d <= k_tolerance * 4.0f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.width << ", "
                                       << actual.height << ") is not (" << expected.x << ", " << expected.y << ", "
                                       << expected.width << ", " << expected.height << ")";
}

TEST(RectTransform, RectanglesFollowAnchorsAndPivotOnPortraitAndLandscapeScreens) {
  struct Layout {
    std::string name;
    Vec2 anchor_min, anchor_max, pivot, anchored, size_delta;
    Rect portrait;   // canvas units on 1080 x 1920: the canvas is 1080 x 1920
    Rect landscape;  // canvas units on 1920 x 1080: expand gives scale 0.5625, canvas 3413.33 x 1920
  };
  // In landscape the height sets the scale, 1080 / 1920 = 0.5625, so the canvas stays 1920 high
  // and grows to 3413.33 wide.
  const float wide = 1920.0f / 0.5625f;
  // In portrait the stretched widget is 1080 - 100 = 980 by 1920 - 200 = 1720, centred. The
  // centred one starts at 540 - 100 = 440 and 960 + 300 - 50 = 1210. The top-right one starts at
  // 1080 - 20 - 100 = 960 and 1920 - 30 - 50 = 1840.
  const std::vector<Layout> layouts = {
      {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200},
       {50, 100, 980, 1720}, {50, 100, wide - 100, 1720}},
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {200, 100},
       {440, 1210, 200, 100}, {wide / 2 - 100, 1210, 200, 100}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50},
       {960, 1840, 100, 50}, {wide - 120, 1840, 100, 50}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}, {10, 20, 100, 50}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 150}, {0, 40, 1080, 150}, {0, 40, wide, 150}},
  };
  for (const bool landscape : {false, true}) {
    UiScene scene(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
    const float scale = scene.canvas->scale_factor();
    const float screen_height = landscape ? 1080.0f : 1920.0f;
    for (const Layout& l : layouts) {
      RectTransform& rt = RectTransform::of(scene.world.create_object(l.name, &scene.root()));
      rt.set_anchors(l.anchor_min, l.anchor_max);
      rt.set_pivot(l.pivot);
      rt.set_size_delta(l.size_delta);
      rt.set_anchored_position(l.anchored);
      const Rect& c = landscape ? l.landscape : l.portrait;
      EXPECT_TRUE(near(rt.canvas_rect(), c)) << l.name << (landscape ? " landscape" : " portrait");
      // The top edge in canvas units becomes y on screen. For the bottom-left corner in portrait
      // that is 1920 - (20 + 50) = 1850.
      const Rect pixels{c.x * scale, screen_height - (c.y + c.height) * scale, c.width * scale, c.height * scale};
      EXPECT_TRUE(near(rt.screen_rect(), pixels)) << l.name << (landscape ? " landscape" : " portrait");
    }
  }
}

TEST(RectTransform, CanvasScaleFactorByModeAndScreen) {
  struct Case {
    Canvas::ScaleMode mode;
    float match;
    int width, height;
    float scale;
  };
  // On 1920 x 1080 the width ratio is 1.778 and the height ratio 0.5625. Expand takes the smaller;
  // match goes from width at 0 to height at 1, and at 0.5 gives the square root of their product,
  // which is 1.
  const Case cases[] = {
      {Canvas::ScaleMode::expand, 0, 1080, 1920, 1.0f},
      {Canvas::ScaleMode::expand, 0, 2160, 3840, 2.0f},
      {Canvas::ScaleMode::expand, 0, 1920, 1080, 0.5625f},     // height decides: the layout fits
      {Canvas::ScaleMode::expand, 0, 1080, 2340, 1.0f},        // a taller phone: width decides
      {Canvas::ScaleMode::match_width_or_height, 0, 1920, 1080, 1920.0f / 1080.0f},
      {Canvas::ScaleMode::match_width_or_height, 1, 1920, 1080, 0.5625f},
      {Canvas::ScaleMode::match_width_or_height, 0.5f, 1920, 1080, 1.0f},  // geometric mean
  };
  for (const Case& c : cases) {
    UiScene scene(c.width, c.height);
    scene.canvas->set_scale_mode(c.mode);
    // Mode and match change after the scene is built, so scale_factor() must answer for the
    // current settings.
    scene.canvas->set_match(c.match);
    EXPECT_NEAR(scene.canvas->scale_factor(), c.scale, 1e-5f) << c.width << "x" << c.height << " match " << c.match;
  }
}

TEST(RectTransform, NestedRectanglesResolveThroughTheirParents) {
  UiScene scene;
  RectTransform& bar = RectTransform::of(scene.world.create_object("bar", &scene.root()));
  bar.set_anchors({0, 1}, {1, 1});  // top bar, full width, 200 high
  bar.set_pivot({0.5f, 1});
  bar.set_size_delta({0, 200});
  bar.set_anchored_position({0, 0});
  RectTransform& icon = RectTransform::of(scene.world.create_object("icon", &bar.transform()));
  icon.set_anchors({0, 0.5f}, {0, 0.5f});  // left middle of the bar
  icon.set_pivot({0, 0.5f});
  icon.set_size_delta({80, 80});
  icon.set_anchored_position({30, 0});
  // The bar spans y 1720 to 1920, so its middle is 1820 and the icon starts 40 lower, at 1780. On
  // screen its top is 1920 - 1860 = 60.
  EXPECT_TRUE(near(icon.canvas_rect(), {30, 1780, 80, 80}));
  EXPECT_TRUE(near(icon.screen_rect(), {30, 60, 80, 80}));

  // No world step follows, so rectangles must be resolved against the new size when they are asked
  // for.
  scene.input.set_screen_size(2160, 3840);  // same layout, twice the pixels
  EXPECT_TRUE(near(icon.canvas_rect(), {30, 1780, 80, 80}));
  EXPECT_TRUE(near(icon.screen_rect(), {60, 120, 160, 160}));
}

TEST(RectTransform, MovingTheTransformMovesTheWidgetAndItsAnchoredPosition) {
  UiScene scene;
  GameObject& button = scene.panel("button", nullptr, {0, -600}, {200, 100});
  RectTransform& rt = *button.get_component<RectTransform>();
  // The tween drives the plain Transform and knows nothing of anchors; the anchored position has
  // to follow from it. The centre ends at 540 - 400 = 140, which puts the left edge at 40.
  scene.world.tweens().move_local_x(button, button.transform().local_position().x - 400.0f, 0.5f);
  scene.world.step(60);
  EXPECT_NEAR(rt.anchored_position().x, -400.0f, 1e-3f);
  EXPECT_TRUE(near(rt.canvas_rect(), {40, 310, 200, 100}));
  // The Transform's world space is screen pixels (y up), so world positions match what is drawn.
  EXPECT_NEAR(button.transform().position().x, rt.screen_rect().center().x, 1e-3f);
  // Flips the screen rectangle's y: its centre is 1560 from the top, which is 360 from the bottom.
  EXPECT_NEAR(button.transform().position().y, 1920.0f - rt.screen_rect().center().y, 1e-3f);
}

TEST(RectTransform, AnchoredChildrenFollowTheirAnchorsWhenTheScreenChanges) {
  UiScene scene;
  RectTransform& corner = RectTransform::of(scene.world.create_object("corner", &scene.root()));
  corner.set_anchors({1, 1}, {1, 1});
  corner.set_pivot({1, 1});
  corner.set_size_delta({100, 100});
  corner.set_anchored_position({-10, -10});
  // Lets the widget settle on the first screen, so that the resize has an old place to move it
  // from. The anchored position must survive, which puts the widget 10 units inside the new right
  // edge.
  scene.world.step(1);
  scene.input.set_screen_size(1920, 1080);
  scene.world.step(1);
  EXPECT_EQ(corner.anchored_position(), Vec2(-10, -10));
  EXPECT_TRUE(near(corner.canvas_rect(), {1920.0f / 0.5625f - 110, 1810, 100, 100}));
}

TEST(RectTransform, SetWidthKeepsAnchorsAndHeight) {
  UiScene scene;
  RectTransform& content = RectTransform::of(scene.world.create_object("content", &scene.root()));
  content.set_anchors({0, 0}, {0, 1});  // full height, width from the size delta
  // With both x anchors at 0 the width is the size delta itself, while the height is the canvas
  // height plus the delta: 1920 - 100 = 1820.
  content.set_size_delta({500, -100});
  content.set_width(1766);
  EXPECT_EQ(content.size(), Vec2(1766, 1820));
  EXPECT_EQ(content.anchor_max(), Vec2(0, 1));
}

TEST(RectTransform, ReparentingKeepsThePlaceOnScreen) {
  UiScene scene;
  GameObject& left = scene.panel("left", nullptr, {-300, 0}, {400, 400});
  GameObject& right = scene.panel("right", nullptr, {300, 0}, {400, 400});
  GameObject& item = scene.panel("item", &left.transform(), {50, 50}, {20, 20});
  const Rect before = item.get_component<RectTransform>()->canvas_rect();
  // The item's centre stays at 540 - 300 + 50 = 290. The new parent's centre is at 840, so the
  // anchored x must become 290 - 840 = -550.
  item.transform().set_parent(&right.transform());
  EXPECT_TRUE(near(item.get_component<RectTransform>()->canvas_rect(), before));
  EXPECT_NEAR(item.get_component<RectTransform>()->anchored_position().x, -550.0f, 1e-3f);
}

}  // namespace
}  // namespace engine

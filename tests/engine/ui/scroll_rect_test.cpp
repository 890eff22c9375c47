/*
 * Tests how a horizontal ScrollRect turns drags and direct settings into a content offset and a
 * normalised position. The fixture writes the view's callbacks and the cell's button events to one
 * log, so a single string checks their order as well. The content is 2000 units wider than the
 * view, so moving it 100 units left is a value of 0.05.
 */
#include "engine/ui/scroll_rect.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.hpp"
#include "ui_scene.hpp"

namespace engine {
namespace {

using test::UiScene;

// A 1000 x 400 view at the screen centre over a 3000-wide content whose left edge starts on the
// view's; the cell sits 600 units into the content, at canvas x 100 from the centre.
class ScrollRectTest : public ::testing::Test {
 protected:
  ScrollRectTest() {
    GameObject& view_object = scene.panel("view", nullptr, {0, 0}, {1000, 400});
    view = &view_object.add_component<ScrollRect>();
    content = &RectTransform::of(scene.world.create_object("content", &view_object.transform()));
    content->set_anchors({0, 0.5f}, {0, 0.5f});
    content->set_pivot({0, 0.5f});
    content->set_size_delta({3000, 400});
    content->set_anchored_position({0, 0});
    view->set_content(content);
    scene.button("cell", &content->transform(), {-900, 0}, {200, 200});
    view->on_begin_drag().add([this] { scene.log.push_back("begin"); });
    view->on_end_drag().add([this] { scene.log.push_back("end"); });
    view->on_value_changed().add([this](float v) {
      char text[32];
      std::snprintf(text, sizeof text, "value %.2f", static_cast<double>(v));
      scene.log.push_back(text);
    });
  }

  // Canvas units; 40 at rest, from (1080 - 1000) / 2.
  float content_left() { return content->canvas_rect().x; }

  UiScene scene;
  ScrollRect* view = nullptr;
  RectTransform* content = nullptr;
};

// The distance counts from the press, threshold included: 100, 300 and 500 units over 2000 give
// 0.05, 0.15 and 0.25. The cell still gets its up, after the drag has ended, but no click.
TEST_F(ScrollRectTest, DragFromAButtonScrollsTheContentAndCancelsTheClick) {
  scene.down({100, 0});
  scene.move({0, 0});
  scene.move({-200, 0});
  scene.move({-400, 0});
  EXPECT_TRUE(view->dragging());
  scene.up({-400, 0});
  EXPECT_EQ(scene.take_log(), "cell down, begin, value 0.05, value 0.15, value 0.25, end, cell up");
  EXPECT_FLOAT_EQ(view->horizontal_normalized_position(), 0.25f);
  EXPECT_FLOAT_EQ(content_left(), 40.0f - 500.0f);
  EXPECT_FALSE(view->dragging());
}

TEST_F(ScrollRectTest, AWobbleBelowTheThresholdStillClicks) {
  scene.down({100, 0});
  scene.move({95, 3});
  scene.up({95, 3});
  EXPECT_EQ(scene.take_log(), "cell down, cell up, cell click");
  EXPECT_FLOAT_EQ(view->horizontal_normalized_position(), 0.0f);
}

TEST_F(ScrollRectTest, DragOnTheEmptyViewScrollsAndIsClampedAtBothEnds) {
  scene.down({-300, 0});
  scene.move({-200, 0});  // towards the left end: already there
  EXPECT_EQ(scene.take_log(), "begin");
  // 4700 units left of the press would be 2.35, which is cut to 1.
  scene.move({-5000, 0});
  scene.up({-5000, 0});
  EXPECT_EQ(scene.take_log(), "value 1.00, end");
  EXPECT_FLOAT_EQ(content_left(), 40.0f + 1000.0f - 3000.0f);
}

TEST_F(ScrollRectTest, SettingTheNormalisedPositionMovesTheContentAtOnce) {
  // No step runs before the check, so the move can't wait for the next frame.
  view->set_horizontal_normalized_position(0.5f);
  EXPECT_FLOAT_EQ(content_left(), 40.0f - 1000.0f);
  view->set_horizontal_normalized_position(7.0f);
  EXPECT_FLOAT_EQ(view->horizontal_normalized_position(), 1.0f);
  EXPECT_EQ(scene.take_log(), "value 0.50, value 1.00");
}

TEST_F(ScrollRectTest, ContentOutsideTheViewIsNeitherHitNorDrawnUnclipped) {
  scene.button("far", &content->transform(), {-300, 0}, {200, 200});  // canvas x 700: right of the view
  scene.tap({700, 0});
  EXPECT_EQ(scene.take_log(), "");
  for (const UiDrawItem& item : scene.ui.draw_list())
    if (item.object->name() == "far") {
      EXPECT_TRUE(item.clipped);
      // The view's rectangle in screen pixels: x = 540 - 500, y = 960 - 200.
      EXPECT_EQ(item.clip, (Rect{40, 760, 1000, 400}));
    }
}

}  // namespace
}  // namespace engine

/*
 * Checks where HorizontalLayoutGroup puts three cells of different sizes in a padded row. The
 * fixture builds the row with the group disabled, each test enables it when ready, and offsets()
 * reads the resulting places back from the canvas rectangles.
 */
#include "engine/ui/horizontal_layout_group.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect_transform.hpp"
#include "ui_scene.hpp"

namespace engine {
namespace {

using test::UiScene;

// A 1000 x 200 row with padding left 10, right 20, top 30, bottom 40 and spacing 5.
class HorizontalLayoutGroupTest : public ::testing::Test {
 protected:
  HorizontalLayoutGroupTest() {
    GameObject& row_object = scene.panel("row", nullptr, {0, 0}, {1000, 200});
    row = &row_object.add_component<HorizontalLayoutGroup>();
    // Off during setup, so cells are not placed before padding, spacing and all three children are
    // in place.
    row->set_enabled(false);
    row->set_padding({.left = 10, .right = 20, .top = 30, .bottom = 40});
    row->set_spacing(5);
    const Vec2 sizes[] = {{100, 50}, {200, 60}, {50, 40}};
    for (int i = 0; i < 3; ++i)
      cells.push_back(scene.panel("cell" + std::to_string(i), &row_object.transform(), {0, 0}, sizes[i])
                          .get_component<RectTransform>());
  }

  // (left, top) of each cell, measured from the row's left and top edges.
  std::vector<Vec2> offsets() {
    const Rect area = row->game_object().get_component<RectTransform>()->canvas_rect();
    std::vector<Vec2> out;
    for (const RectTransform* cell : cells) {
      const Rect r = cell->canvas_rect();
      // Canvas y runs upwards, so the distance from the top is the row's top edge minus the cell's
      // top edge.
      out.push_back({r.x - area.x, area.y + area.height - (r.y + r.height)});
    }
    return out;
  }

  // Owns the world that row and cells point into.
  UiScene scene;
  HorizontalLayoutGroup* row = nullptr;
  std::vector<RectTransform*> cells;
};

TEST_F(HorizontalLayoutGroupTest, PlacesChildrenSideBySideWithinThePadding) {
  // The row is 360 wide in a 970 x 130 padded area.
  struct Case {
    Alignment alignment;
    std::vector<Vec2> offsets;
  };
  // Middle centre: left is 10 + (970 - 360) / 2 = 315, and the 50-high cell has its top at 30 +
  // (130 - 50) / 2 = 70. Lower right: 10 + 970 - 360 = 620 and 30 + 130 - 50 = 110.
  const std::vector<Case> cases = {
      {Alignment::upper_left, {{10, 30}, {115, 30}, {320, 30}}},
      {Alignment::middle_center, {{315, 70}, {420, 65}, {625, 75}}},
      {Alignment::lower_right, {{620, 110}, {725, 100}, {930, 120}}},
  };
  for (const Case& c : cases) {
    row->set_child_alignment(c.alignment);
    // The offsets are read without a world step, so enabling must lay out the row at once.
    row->set_enabled(true);
    EXPECT_EQ(offsets(), c.offsets) << static_cast<int>(c.alignment);
    row->set_enabled(false);
  }
}

TEST_F(HorizontalLayoutGroupTest, SkipsInactiveChildren) {
  cells[1]->game_object().set_active(false);
  row->set_enabled(true);
  // 10 + 100 + 5: the hidden cell takes neither width nor spacing.
  EXPECT_EQ(offsets()[2], Vec2(115, 30));
}

TEST_F(HorizontalLayoutGroupTest, FollowsChangesEachFrameWhileEnabledAndLeavesChildrenWhenDisabled) {
  row->set_enabled(true);
  row->set_spacing(25);
  scene.world.step(1);
  EXPECT_EQ(offsets()[1], Vec2(135, 30));

  row->set_enabled(false);
  cells[0]->set_anchored_position({-200, -30});
  row->set_spacing(0);
  scene.world.step(3);
  // Cell 0 goes where it was put: centre 500 - 200 = 300, less half its width, gives 250. The
  // others keep the places from spacing 25, such as 10 + 100 + 25 + 200 + 25 = 360.
  const std::vector<Vec2> expected = {{250, 105}, {135, 30}, {360, 30}};
  EXPECT_EQ(offsets(), expected);
}

}  // namespace
}  // namespace engine

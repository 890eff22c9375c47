/*
 * Presses a button through the simulated pointer and reads its scale, which eases to 0.92 while
 * held and back to 1 after release. The helper sits on the button's own object, and the fixture
 * runs one frame before a test touches it.
 */
#include "game/ui/press_scale_helper.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_scene.hpp"

namespace ZandrelSkyvane {
namespace {

class PressScaleHelperTest : public ::testing::Test {
 protected:
  PressScaleHelperTest() {
    engine::Button& b = scene.button("btn", nullptr, engine::Vec2{0.0f}, engine::Vec2{200.0f, 100.0f});
    helper = &b.game_object().add_component<PressScaleHelper>();
    button = &b.game_object().transform();
    scene.world.step(1);
  }
  float scale() const { return button->local_scale().x; }

  engine::test::UiScene scene;
  PressScaleHelper* helper = nullptr;
  engine::Transform* button = nullptr;
};

TEST_F(PressScaleHelperTest, HeldButtonShrinksAndSpringsBackOnRelease) {
  scene.down(engine::Vec2{0.0f});
  scene.world.step(10);
  EXPECT_FLOAT_EQ(scale(), 0.92f);
  scene.up(engine::Vec2{0.0f});
  EXPECT_LT(scale(), 1.0f);
  scene.world.step(10);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(PressScaleHelperTest, AScriptedClickStillShowsThePress) {
  ASSERT_TRUE(scene.ui.click("btn"));
  // No frame has run yet: a scripted click has no hold to animate, so the pressed scale is there
  // at once and only the return is eased.
  EXPECT_FLOAT_EQ(scale(), 0.92f);
  scene.world.step(2);
  EXPECT_GT(scale(), 0.92f);
  EXPECT_LT(scale(), 1.0f);
  scene.world.step(10);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(PressScaleHelperTest, DraggingOffTheButtonReleasesItOnce) {
  scene.down(engine::Vec2{0.0f});
  scene.world.step(10);
  scene.move(engine::Vec2{500.0f, 0.0f});
  scene.world.step(10);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  // Dragging off already brought the scale back, so this late release must not start another
  // change.
  scene.up(engine::Vec2{500.0f, 0.0f});
  EXPECT_FLOAT_EQ(scale(), 1.0f);
}

}  // namespace
}  // namespace ZandrelSkyvane

/*
 * Tests that CanvasGroup alpha reaches the widgets below it and that fades run as tweens on the
 * world's clock. Each test builds panels in a UiScene, and the fade tests step the world by hand,
 * so timing does not depend on real time.
 */
#include "engine/ui/canvas_group.hpp"

#include <gtest/gtest.h>

#include "engine/core/tween.hpp"
#include "engine/ui/image.hpp"
#include "ui_scene.hpp"

namespace engine {
namespace {

using test::UiScene;

TEST(CanvasGroup, WidgetAlphaMultipliesEveryEnabledGroupAbove) {
  UiScene scene;
  GameObject& outer = scene.panel("outer", nullptr, {0, 0}, {500, 500});
  outer.add_component<CanvasGroup>().set_alpha(0.5f);
  GameObject& inner = scene.panel("inner", &outer.transform(), {0, 0}, {300, 300});
  CanvasGroup& inner_group = inner.add_component<CanvasGroup>();
  inner_group.set_alpha(0.4f);
  Image& image = scene.panel("image", &inner.transform(), {0, 0}, {100, 100}).add_component<Image>();
  image.set_color({1, 0, 0, 0.5f});
  // The image's own 0.5 times 0.4 from the inner group times 0.5 from the outer one. With the
  // inner group disabled, 0.5 * 0.5 = 0.25 remains.
  EXPECT_FLOAT_EQ(image.effective_color().w, 0.1f);
  EXPECT_EQ(Vec3(image.effective_color()), Vec3(1, 0, 0));
  inner_group.set_enabled(false);
  EXPECT_FLOAT_EQ(image.effective_color().w, 0.25f);
}

TEST(CanvasGroup, FadeFinishesAtTheTargetAndCallsBack) {
  UiScene scene;
  GameObject& tip = scene.panel("tip", nullptr, {0, 0}, {500, 100});
  CanvasGroup& group = tip.add_component<CanvasGroup>();
  group.set_alpha(0.8f);
  int done = 0;
  group.fade(0.0f, 1.5f).on_complete([&] { ++done; });
  scene.world.step(45, 1.0 / 60.0);
  EXPECT_GT(group.alpha(), 0.0f);
  EXPECT_LT(group.alpha(), 0.8f);
  EXPECT_EQ(done, 0);
  // The first 45 steps cover 0.75 s of 1.5 s. These bring the total to 91, one more than needed,
  // so rounding in the summed time cannot leave the fade unfinished.
  scene.world.step(46, 1.0 / 60.0);
  EXPECT_EQ(group.alpha(), 0.0f);
  EXPECT_EQ(done, 1);
}

TEST(CanvasGroup, FadeDiesWithItsObject) {
  UiScene scene;
  GameObject& tip = scene.panel("tip", nullptr, {0, 0}, {500, 100});
  Tween fade = tip.add_component<CanvasGroup>().fade(0.0f, 1.0f);
  scene.world.destroy(tip);
  // The handle is asked only after stepping, so the tween need not end inside destroy itself.
  scene.world.step(2);
  EXPECT_FALSE(fade.is_active());
}

}  // namespace
}  // namespace engine

/*
 * Runs a KeptLabelPlacer over frames built by hand and checks the box it gives a kept label and
 * the UI items it adds. The fixture sets up one camera, a target and a safe area; keep() queues a
 * label, place() runs the placer and returns the first label's box, and pixel() gives the spot
 * where the world shows a point, to compare with. Placer and frame live as long as the test, so a
 * second place() starts from what the first left behind, including its UI items unless the test
 * clears them.
 */
#include "engine/view/kept_label_placer.hpp"

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/view/label_box.hpp"
#include "engine/view/sprite_textures.hpp"
#include "engine/view/view_assets.hpp"

namespace engine {
namespace {

constexpr int k_width = 540;
constexpr int k_height = 960;
// Position and size, so it spans x 20 to 520 and y 100 to 880.
const Rect k_safe{20.0f, 100.0f, 500.0f, 780.0f};

// A camera at the origin looking along +z.
CameraView straight_camera() {
  CameraView c;
  c.view = Mat4(1.0f);
  // The cast comes before the division because 540 / 960 in integers is 0. LH makes +z the way
  // ahead, which is why an identity view is enough.
  c.projection = glm::perspectiveLH_ZO(glm::radians(60.0f), static_cast<float>(k_width) / k_height, 0.3f, 200.0f);
  c.viewport = {0, 0, k_width, k_height};
  return c;
}

TextItem label_at(Vec3 at, std::string_view text, float size = 0.5f) {
  TextItem t;
  t.text = text;
  t.world = glm::translate(Mat4(1.0f), at);
  t.size = size;
  return t;
}

class KeptLabelPlacerTest : public ::testing::Test {
 protected:
  KeptLabelPlacerTest() {
    frame_.target = {0, 0, k_width, k_height};
    frame_.safe_area = k_safe;
    frame_.cameras.push_back(straight_camera());
  }
  // The empty last member is the box, which place() fills in.
  void keep(Vec3 at, float size = 0.5f) { frame_.kept_labels.push_back({label_at(at, "26", size), "pill", Vec4(0.5f), {}}); }
  // Needs at least one kept label. The reference points into the frame and the next call may write
  // to it, so tests that go on using a box copy it.
  const Rect& place() {
    placer_.place(frame_, sprites_, nullptr);
    return frame_.kept_labels.front().box;
  }
  // The optional is read unchecked, so ask only for points in front of the camera.
  Vec2 pixel(Vec3 at) const { return to_screen(frame_.cameras[0], at)->pixel; }

  ViewAssets assets_;
  // Built from assets_, so it must stay declared after it.
  SpriteTextures sprites_{assets_};
  RenderFrame frame_;
  KeptLabelPlacer placer_;
};

TEST_F(KeptLabelPlacerTest, WithNothingInTheWayItIsDrawnWhereTheWorldShowsIt) {
  keep({0.5f, 0.2f, 6.0f});
  frame_.ui.push_back({});  // a canvas item, which stays over the label
  const Rect box = place();
  EXPECT_NEAR(box.center().x, pixel({0.5f, 0.2f, 6.0f}).x, 0.5f);
  EXPECT_NEAR(box.center().y, pixel({0.5f, 0.2f, 6.0f}).y, 0.5f);
  // The order is backing, text, canvas item, since later items are drawn over earlier ones.
  ASSERT_GE(frame_.ui.size(), 3u);
  EXPECT_EQ(frame_.ui.back().kind, UiItem::Kind::quad);  // the canvas item, last
  const UiItem& text = frame_.ui[frame_.ui.size() - 2];
  ASSERT_EQ(text.kind, UiItem::Kind::text);
  EXPECT_EQ(text.text.text, "26");
  EXPECT_EQ(text.text.rect, box);
  EXPECT_EQ(frame_.ui.front().kind, UiItem::Kind::quad);  // its backing, under the text
}

// At depth 6 a unit is 960 / (2 * 6 * tan 30°), about 139 pixels, so a size of 0.5 gives a line of
// about 69 and is left alone. At depth 60 it would be 7 and is raised to about 48; at depth 1 it
// would be 416 and is cut to under 82.
TEST_F(KeptLabelPlacerTest, ItKeepsItsWorldSizeWithinReadableBounds) {
  struct Case {
    float depth;
    float least, most;  // line height, pixels
  };
  const Case cases[] = {{6.0f, 60.0f, 75.0f}, {60.0f, 47.0f, 49.0f}, {1.0f, 81.0f, 82.0f}};
  for (const Case& c : cases) {
    frame_.kept_labels.clear();
    frame_.ui.clear();
    keep({0.0f, 0.0f, c.depth});
    place();
    const float line = frame_.ui.back().text.font_size;
    EXPECT_GE(line, c.least) << c.depth;
    EXPECT_LE(line, c.most) << c.depth;
  }
}

TEST_F(KeptLabelPlacerTest, ItMovesToTheNearestPlaceClearOfEveryOtherLabel) {
  keep({0.0f, 0.0f, 6.0f});
  // A gate label right over it, another just above that: the way down is the short one.
  frame_.texts.push_back(label_at({0.0f, 0.1f, 6.0f}, "+12", 1.0f));
  // The two labels stand about 14 and 152 pixels above the kept one, so going up means clearing
  // both. Screen y grows downwards, hence the larger y expected below.
  frame_.texts.push_back(label_at({0.0f, 1.1f, 6.0f}, "X2", 1.0f));
  const Rect box = place();
  for (const TextItem& t : frame_.texts) EXPECT_FALSE(overlaps(box, *label_box(t, frame_.cameras[0]))) << t.text;
  EXPECT_GT(box.center().y, pixel({0.0f, 0.0f, 6.0f}).y);
  EXPECT_NEAR(box.center().x, pixel({0.0f, 0.0f, 6.0f}).x, 0.5f);
}

TEST_F(KeptLabelPlacerTest, OnceTheWayBackIsFreeItGlidesHomeOverSomeFrames) {
  keep({0.0f, 0.0f, 6.0f});
  frame_.texts.push_back(label_at({0.0f, 0.1f, 6.0f}, "+12", 1.0f));
  // Each frame starts without the last frame's UI items, as an extracted one does.
  auto next_frame = [&] {
    frame_.ui.clear();
    return place().center().y;
  };
  const float home = pixel({0.0f, 0.0f, 6.0f}).y;
  float last = next_frame();
  // The label must really have been pushed away, or the way home would show nothing.
  ASSERT_GT(std::abs(last - home), 50.0f);
  frame_.texts.clear();
  // Nearer on each frame, yet still over 5 pixels off after three: it neither jumps nor stalls.
  for (int frame = 0; frame < 3; ++frame) {
    const float now = next_frame();
    EXPECT_LT(std::abs(now - home), std::abs(last - home)) << frame;
    EXPECT_GT(std::abs(now - home), 5.0f) << frame;
    last = now;
  }
  for (int frame = 0; frame < 30; ++frame) next_frame();
  EXPECT_NEAR(next_frame(), home, 0.5f);
}

// The hint is centred on the label's own spot. The faded pass begins where the solid one pushed
// the label, so a single call must already bring it back over the hint.
TEST_F(KeptLabelPlacerTest, ItStaysClearOfUiTextsButNotOfOnesFadedOut) {
  keep({0.0f, 0.0f, 6.0f});
  const Vec2 at = pixel({0.0f, 0.0f, 6.0f});
  UiItem hint;
  hint.kind = UiItem::Kind::text;
  hint.text = {"HOLD", {at.x - 100.0f, at.y - 20.0f, 200.0f, 40.0f}, 40.0f};
  for (const float alpha : {1.0f, 0.0f}) {
    frame_.ui.assign(1, hint);
    frame_.ui[0].text.color.w = alpha;
    const Rect box = place();
    EXPECT_EQ(overlaps(box, lines_box(hint.text)), alpha == 0.0f) << alpha;
  }
}

// Each of the three would cover the kept label's spot or lie in line with it, so counting one that
// is unseen could push the label off its place.
TEST_F(KeptLabelPlacerTest, LabelsItNeedNotAvoidAreThoseNoOneSees) {
  frame_.cameras[0].near_fade = {2.0f, 3.0f};
  keep({0.0f, 0.0f, 6.0f});
  frame_.texts.push_back(label_at({0.0f, 0.0f, 1.5f}, "+12", 0.5f));  // faded out at the lens
  frame_.texts.push_back(label_at({0.0f, 0.0f, -3.0f}, "X2", 0.5f));  // behind the camera
  TextItem other_layer = label_at({0.0f, 0.0f, 6.0f}, "-4");
  other_layer.layer = 3;
  frame_.cameras[0].layer_mask = ~(1u << 3);
  frame_.texts.push_back(other_layer);
  const Rect box = place();
  EXPECT_NEAR(box.center().y, pixel({0.0f, 0.0f, 6.0f}).y, 0.5f);
}

// At depth 6, nine units are about 1247 pixels, far outside the target. The last point is behind
// the camera and has no place on the screen at all, yet its whole box must still end up inside.
TEST_F(KeptLabelPlacerTest, OffTheSafeAreaOrBehindTheCameraItIsBroughtInside) {
  for (const Vec3 at : {Vec3(-9.0f, 0.0f, 6.0f), Vec3(0.0f, 9.0f, 6.0f), Vec3(4.0f, -6.0f, 6.0f), Vec3(0.0f, 0.0f, -2.0f)}) {
    frame_.kept_labels.clear();
    keep(at);
    EXPECT_TRUE(inside(place(), k_safe)) << at.x << ", " << at.y << ", " << at.z;
  }
}

TEST_F(KeptLabelPlacerTest, WithoutACameraOnTheScreenItIsNotDrawn) {
  // A camera that draws into a render target does not count as one on the screen, so the box stays
  // empty and not even the backing is added.
  frame_.cameras[0].target = RenderTargetId{1, 1};
  keep({0.0f, 0.0f, 6.0f});
  EXPECT_EQ(place(), Rect{});
  EXPECT_TRUE(frame_.ui.empty());
}

}  // namespace
}  // namespace engine

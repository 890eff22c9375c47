#include "render/gl_renderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "render/gl_fixture.hpp"
#include "render/synthetic_scene.hpp"

namespace render::testing {
namespace {

constexpr int k_width = 135;
constexpr int k_height = 240;

// Ranges from 0 to 765; alpha does not count.
int brightness(const Rgba& p) { return p[0] + p[1] + p[2]; }

// Sum of the differences in red, green and blue, with c scaled from 0..1 to bytes: 0.6 becomes
// 153. A limit of 12 therefore allows about 4 steps a channel.
int colour_distance(const Rgba& p, engine::Vec3 c) {
  int d = 0;
  for (int i = 0; i < 3; ++i) d += std::abs(p[static_cast<std::size_t>(i)] - static_cast<int>(std::lround(c[i] * 255.0f)));
  return d;
}

std::string text(const Rgba& p) {
  return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) + ")";
}

class GlRendererTest : public GlFixture {
 protected:
  void SetUp() override {
    open(k_width, k_height);
    // open can only return from itself, and without this check draw would use a null renderer.
    if (IsSkipped() || HasFatalFailure()) return;
    draw(scene_.frame, scene_.assets);
    picture_ = read_back();
  }

  Rgba at(engine::Vec2 pixel) const {
    // Clamping keeps a projected point just off the picture from indexing outside the pixels.
    const int x = std::clamp(static_cast<int>(pixel.x), 0, k_width - 1);
    const int y = std::clamp(static_cast<int>(pixel.y), 0, k_height - 1);
    // Rows run from the top with four bytes a pixel: (10, 2) starts at byte (2 * 135 + 10) * 4 =
    // 1120.
    const std::uint8_t* p = &picture_.pixels[static_cast<std::size_t>((y * k_width + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
  }
  Rgba at_world(engine::Vec3 world) const { return at(to_pixel(scene_.frame.cameras[0], world)); }
  // Pixels inside `box` that `pick` accepts.
  template <class Pick>
  int count(const engine::Rect& box, Pick pick) const {
    // Bounds are cut to whole pixels and the far edges are left out. A box reaching past the
    // picture would count edge pixels repeatedly, because at clamps.
    int n = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
      for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
        n += pick(at({static_cast<float>(x), static_cast<float>(y)})) ? 1 : 0;
      }
    }
    return n;
  }

  SyntheticScene scene_ = synthetic_scene(k_width, k_height);
  engine::Sprite picture_;
};

TEST_P(GlRendererTest, SkyRunsFromTheTopColourDownToTheHorizonColour) {
  const engine::Sky& sky = scene_.frame.cameras[0].sky;
  const Rgba top = at({k_width / 2.0f, 0.0f});
  EXPECT_LT(colour_distance(top, sky.top), colour_distance(top, sky.horizon)) << text(top);
  // Far down the road, past the fog's end, only the horizon colour is left.
  const Rgba far = at_world({0.0f, 0.0f, 150.0f});
  EXPECT_LT(colour_distance(far, sky.horizon), 12) << text(far);
  EXPECT_EQ(top[3], 255);
}

// What a flat-shaded face of the box should show: its colour under ambient plus direct light.
engine::Vec3 lit_box_face(const engine::LightView& light, engine::Vec3 normal) {
  // The light's direction points the way the light travels, hence the minus. A face turned away
  // gets zero direct light and keeps only the ambient part.
  const float direct = std::max(glm::dot(normal, -light.direction), 0.0f);
  // A colour channel cannot show more than 1, so the expected value is capped in the same way.
  return glm::min(engine::Vec3(k_box_colour) * (light.ambient + light.color * direct), engine::Vec3(1.0f));
}

TEST_P(GlRendererTest, BoxFacesAreLitByTheirAngleToTheLight) {
  const engine::LightView& light = scene_.frame.light;
  const Rgba top = at_world(scene_.box_centre + engine::Vec3{0.0f, 0.5f, 0.0f});
  // The camera stands at z -8, so the box side facing it is the one towards -z.
  const Rgba front = at_world(scene_.box_centre + engine::Vec3{0.0f, 0.0f, -0.5f});
  EXPECT_LT(colour_distance(top, lit_box_face(light, {0, 1, 0})), 8) << text(top);
  EXPECT_LT(colour_distance(front, lit_box_face(light, {0, 0, -1})), 8) << text(front);
  // The default light falls steeply, so the top is the brighter face.
  EXPECT_GT(brightness(top), brightness(front) + 40) << "top " << text(top) << ", front " << text(front);
}

TEST_P(GlRendererTest, BlobShadowIsDarkInTheMiddleAndFadesIntoTheRoad) {
  const engine::Vec3 c = scene_.shadow_centre;
  const float r = scene_.shadow_radius;
  // 1.6 radii is past the shadow square, which ends at 1 radius, but still on the road: 1.92
  // against a half width of 3.5. Staying at the same z compares road at the same distance ahead.
  const Rgba road = at_world(c + engine::Vec3{r * 1.6f, 0.0f, 0.0f});
  const Rgba centre = at_world(c);
  // The square's corner lies outside the round blob.
  const Rgba corner = at_world(c + engine::Vec3{r * 0.95f, 0.0f, -r * 0.95f});
  EXPECT_LT(brightness(centre), brightness(road) - 60) << text(centre) << " on " << text(road);
  EXPECT_LT(std::abs(brightness(corner) - brightness(road)), 12) << text(corner) << " on " << text(road);
}

TEST_P(GlRendererTest, WorldLabelDrawsWhiteGlyphsWithADarkOutline) {
  const engine::CameraView& camera = scene_.frame.cameras[0];
  // World up is picture up, so the corner with +y gives the smaller pixel y and a is the top left
  // of the box.
  const engine::Vec2 a = to_pixel(camera, scene_.label_centre + engine::Vec3{-1.5f, 1.0f, 0.0f});
  const engine::Vec2 b = to_pixel(camera, scene_.label_centre + engine::Vec3{1.5f, -1.0f, 0.0f});
  const engine::Rect label{a.x, a.y, b.x - a.x, b.y - a.y};
  const int white = count(label, [](const Rgba& p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; });
  // The outline colour adds up to about 140 in bytes, well under 200. Counting a few pixels of
  // each kind leaves the exact glyph shapes open.
  const int dark = count(label, [](const Rgba& p) { return brightness(p) < 200; });
  EXPECT_GT(white, 10);
  EXPECT_GT(dark, 10);
}

TEST_P(GlRendererTest, ParticlesAreCameraFacingQuadsInTheirColour) {
  const Rgba p = at_world(scene_.particle_centre);
  EXPECT_GT(p[0], 220) << text(p);
  EXPECT_LT(p[2], 80) << text(p);
}

TEST_P(GlRendererTest, UiQuadShowsOnlyInsideItsClip) {
  const float y = scene_.bar.center().y;
  // The bar spans the whole width and its clip the left half, so these points fall at a quarter
  // and three quarters of the width. Both lie on the bar, and only the clip can hide the second.
  const Rgba inside = at({scene_.bar_clip.width * 0.5f, y});
  const Rgba outside = at({scene_.bar_clip.width * 1.5f, y});
  const engine::Vec3 bar(k_bar_colour);
  EXPECT_LT(colour_distance(inside, bar), 6) << text(inside);
  EXPECT_GT(colour_distance(outside, bar), 100) << text(outside);
}

TEST_P(GlRendererTest, UiTextIsDrawnCentredInItsBox) {
  const engine::Rect& t = scene_.title;
  const auto dark = [](const Rgba& p) { return brightness(p) < 250; };
  // The box is as wide as the picture, so centred text must put dark pixels in the middle 40
  // percent and none in the leftmost 20. Text aligned left would fail both ways.
  const int middle = count({t.x + t.width * 0.3f, t.y, t.width * 0.4f, t.height}, dark);
  const int left_edge = count({t.x, t.y, t.width * 0.2f, t.height}, dark);
  EXPECT_GT(middle, 20);
  EXPECT_EQ(left_edge, 0);
}

TEST_P(GlRendererTest, EachPassOfTheFrameIsOneDraw) {
  // Road, boxes, sky, shadow, label, particles, UI quad, UI text.
  EXPECT_EQ(renderer_->last_frame().draw_calls, 8);
  // Road, boxes and shadow: the count covers mesh instances, not glyphs, particles or UI quads.
  EXPECT_EQ(renderer_->last_frame().instances, 1 + k_box_count + 1);
}

engine::UiItem ui_quad(engine::Rect r, float alpha = 1.0f) {
  engine::UiItem item;
  item.quad.corners = {r.min(), engine::Vec2{r.x + r.width, r.y}, r.max(), engine::Vec2{r.x, r.y + r.height}};
  item.quad.color = {0.1f, 0.8f, 0.2f, alpha};
  return item;
}

engine::UiItem ui_text(engine::Rect r, float alpha = 1.0f) {
  engine::UiItem item;
  item.kind = engine::UiItem::Kind::text;
  item.text.text = "WIDE LABEL";
  item.text.rect = r;
  item.text.font_size = 20.0f;
  item.text.color = {0.9f, 0.1f, 0.1f, alpha};
  return item;
}

// Put before the clipped bar and the title, an item that cannot show would still be a draw of
// its own; it is left out, and the picture stays as it was.
TEST_P(GlRendererTest, UiItemsThatCannotShowCostNoDraw) {
  constexpr float w = k_width;
  constexpr float h = k_height;
  engine::UiItem clipped_away = ui_quad({0.7f * w, 0.5f * h, 20.0f, 20.0f});
  clipped_away.clipped = true;
  clipped_away.clip = {0.0f, 0.0f, 0.5f * w, 0.6f * h};
  engine::UiItem outline_only = ui_text({0.0f, 0.5f * h, w, 30.0f}, 0.0f);
  outline_only.text.outline = 0.1f;
  outline_only.text.outline_color = {0.0f, 0.0f, 0.0f, 1.0f};
  struct Case {
    const char* name;
    engine::UiItem item;
    bool drawn;
  };
  const Case cases[] = {
      {"quad left of the screen", ui_quad({-60.0f, 0.5f * h, 50.0f, 20.0f}), false},
      {"quad below the screen", ui_quad({10.0f, h + 1.0f, 50.0f, 20.0f}), false},
      {"transparent quad", ui_quad({10.0f, 0.5f * h, 50.0f, 20.0f}, 0.0f), false},
      {"quad outside its clip", clipped_away, false},
      {"text right of the screen", ui_text({w + 80.0f, 0.5f * h, 40.0f, 30.0f}), false},
      {"text in a box right of the screen whose glyphs reach in", ui_text({w + 5.0f, 0.5f * h, 40.0f, 30.0f}), true},
      {"transparent text", ui_text({0.0f, 0.5f * h, w, 30.0f}, 0.0f), false},
      {"quad half on the screen", ui_quad({-25.0f, 0.5f * h, 50.0f, 20.0f}), true},
      {"transparent text with an outline", outline_only, true},
  };
  const engine::Sprite before = picture_;
  const int calls_before = renderer_->last_frame().draw_calls;
  for (const Case& c : cases) {
    std::vector<engine::UiItem>& ui = scene_.frame.ui;
    ui.insert(ui.begin(), c.item);
    draw(scene_.frame, scene_.assets);
    const engine::Sprite after = read_back();
    ui.erase(ui.begin());
    if (c.drawn) {
      EXPECT_NE(after.pixels, before.pixels) << c.name;
    } else {
      EXPECT_EQ(renderer_->last_frame().draw_calls, calls_before) << c.name;
      EXPECT_EQ(after.pixels, before.pixels) << c.name;
    }
  }
}

// The boxes seen only through a camera that draws into a picture a full-screen UI quad shows:
// they land where the screen camera would have drawn them, upright, over its sky.
TEST_P(GlRendererTest, ACameraDrawsIntoAPictureTheUiShowsTheRightWayUp) {
  // This point lands near row 129 of 240, a little below the middle. Upside down, the picture
  // would show there what belongs near row 111, above the box.
  const engine::Vec2 front = to_pixel(scene_.frame.cameras[0], scene_.box_centre + engine::Vec3{0.0f, 0.0f, -0.5f});
  // Has to be read now, since picture_ is replaced after the second draw.
  const Rgba before = at(front);
  engine::RenderFrame& frame = scene_.frame;
  engine::CameraView picture_camera = frame.cameras[0];
  // The same size as the screen, so the full-screen quad maps its pixels one to one.
  picture_camera.target = scene_.assets.targets.add({k_width, k_height});
  // Without a clear the picture stays empty around the meshes, which lets the screen camera's sky
  // through.
  picture_camera.clear = false;
  // No layer passes, so the screen camera adds its sky but no boxes of its own that could hide a
  // missing picture.
  frame.cameras[0].layer_mask = 0;
  frame.cameras.push_back(picture_camera);
  frame.ui.clear();
  engine::UiItem quad;
  quad.quad.corners = {engine::Vec2{0.0f, 0.0f}, {k_width, 0.0f}, {k_width, k_height}, {0.0f, k_height}};
  quad.quad.target = picture_camera.target;
  frame.ui.push_back(quad);
  draw(frame, scene_.assets);
  picture_ = read_back();

  // Dividing by 255 turns the saved bytes back into the 0..1 range colour_distance takes.
  EXPECT_LT(colour_distance(at(front), engine::Vec3(before[0], before[1], before[2]) / 255.0f), 12)
      << text(at(front)) << " where the box was " << text(before);
  const Rgba top = at({k_width / 2.0f, 0.0f});
  EXPECT_LT(colour_distance(top, frame.cameras[0].sky.top), colour_distance(top, frame.cameras[0].sky.horizon))
      << "the sky shows through the picture's empty parts: " << text(top);
}

INSTANTIATE_TEST_SUITE_P(Apis, GlRendererTest, ::testing::ValuesIn(k_both_apis), api_test_name);

class GlBatchingTest : public GlFixture {
 protected:
  // No check is needed after open, because gtest does not run the test body once SetUp has skipped
  // or failed fatally.
  void SetUp() override { open(k_width, k_height); }
};

TEST_P(GlBatchingTest, ItemsSharingMeshAndMaterialAreOneInstancedDraw) {
  struct Case {
    const char* materials;  // one letter per box, in frame order
    int mesh_draws;
  };
  // Opaque items may be regrouped whatever their order in the frame, so the expected draws equal
  // the number of different letters: ABABAB gives 2, not 6.
  const Case cases[] = {{"A", 1}, {"AAAAAAAA", 1}, {"AABBA", 2}, {"ABABAB", 2}, {"ABCABC", 3}};
  for (const Case& c : cases) {
    engine::ViewAssets assets;
    const engine::MeshId box = assets.meshes.add(unit_box());
    engine::MaterialId by_letter[3];
    // The three materials are equal in content and differ only in id, so batches must go by id.
    for (engine::MaterialId& m : by_letter) m = assets.materials.add({});
    engine::RenderFrame frame;
    frame.target = {0, 0, k_width, k_height};
    frame.cameras.push_back(road_camera(k_width, k_height));
    const std::string_view letters = c.materials;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      // Up to eight boxes stand at x -3 to 4. The view reaches about 4.8 to each side at that
      // distance, so none is culled and the instance count matches the letters.
      const engine::Vec3 at{static_cast<float>(i) - 3.0f, 0.5f, 6.0f};
      frame.meshes.push_back({box, by_letter[letters[i] - 'A'], glm::translate(engine::Mat4(1.0f), at)});
    }
    draw(frame, assets);
    // The sky is the one other draw.
    EXPECT_EQ(renderer_->last_frame().draw_calls, c.mesh_draws + 1) << c.materials;
    EXPECT_EQ(renderer_->last_frame().instances, static_cast<int>(letters.size())) << c.materials;
  }
}

TEST_P(GlBatchingTest, ItemWithAReleasedMeshIsLeftOut) {
  SyntheticScene scene = synthetic_scene(k_width, k_height);
  // Item 0 is the road; the boxes follow it and share one mesh.
  const engine::MeshId box = scene.frame.meshes[1].mesh;
  // Drawn once before the release, so the renderer has already met the old mesh in that slot.
  draw(scene.frame, scene.assets);
  ASSERT_EQ(renderer_->last_frame().instances, 1 + k_box_count + 1);
  scene.assets.meshes.release(box);
  // A new mesh in the freed slot must not be drawn in the boxes' place.
  const engine::MeshId square = scene.assets.meshes.add(flat_square(3.0f));
  ASSERT_EQ(square.slot, box.slot);
  draw(scene.frame, scene.assets);
  // The road and the shadow remain, and the draw count falls by the boxes' one batch.
  EXPECT_EQ(renderer_->last_frame().instances, 2);
  EXPECT_EQ(renderer_->last_frame().draw_calls, 8 - 1);
}

TEST_P(GlBatchingTest, AFrameWithFewerInstancesDrawsItsOwnNotTheLastFramesLeftovers) {
  engine::ViewAssets assets;
  const engine::MeshId box = assets.meshes.add(unit_box());
  const engine::MaterialId material = assets.materials.add(flat_red());
  engine::RenderFrame frame;
  frame.target = {0, 0, k_width, k_height};
  frame.cameras.push_back(road_camera(k_width, k_height));
  const auto box_at = [&](engine::Vec3 at) {
    frame.meshes.push_back({box, material, glm::translate(engine::Mat4(1.0f), at)});
  };
  const auto is_red = [&](engine::Vec3 world) {
    const engine::Sprite picture = read_back();
    const engine::Vec2 p = to_pixel(frame.cameras[0], world);
    const std::uint8_t* c = &picture.pixels[static_cast<std::size_t>(
        (static_cast<int>(p.y) * k_width + static_cast<int>(p.x)) * 4)];
    return c[0] > 200 && c[1] < 60 && c[2] < 60;
  };
  for (float x = -3.0f; x <= 3.0f; x += 1.5f) box_at({x, 0.5f, 6.0f});
  draw(frame, assets);
  ASSERT_TRUE(is_red({-3.0f, 0.5f, 6.0f}));
  frame.meshes.clear();
  box_at({0.0f, 0.5f, 2.0f});
  draw(frame, assets);
  EXPECT_TRUE(is_red({0.0f, 0.5f, 2.0f}));
  EXPECT_FALSE(is_red({-3.0f, 0.5f, 6.0f}));
  EXPECT_EQ(renderer_->last_frame().instances, 1);
}

INSTANTIATE_TEST_SUITE_P(Apis, GlBatchingTest, ::testing::ValuesIn(k_both_apis), api_test_name);

}  // namespace
}  // namespace render::testing

// What comes near the lens: meshes drop a growing share of their pixels, labels fade, the ground
// stays whole, and a label seen from behind still reads the right way round.
#include <gtest/gtest.h>

#include <string>

#include <glm/ext/matrix_transform.hpp>

#include "render/gl_fixture.hpp"
#include "render/synthetic_scene.hpp"

namespace render::testing {
namespace {

using engine::Vec3;

constexpr int k_width = 135;
constexpr int k_height = 240;
// About 12.4 units deep for road_camera, which leaves room to put a whole fade band on either side
// of it.
constexpr Vec3 k_box_at{0.0f, 2.0f, 4.0f};

// Thresholds leave some tolerance around the pure colour: 255, 0, 0 passes, while white fails on
// its green and blue.
bool is_red(const std::uint8_t* p) { return p[0] > 200 && p[1] < 80 && p[2] < 80; }
bool is_white(const std::uint8_t* p) { return p[0] > 230 && p[1] > 230 && p[2] > 230; }

class NearFadeTest : public GlFixture {
 protected:
  void SetUp() override { open(k_width, k_height); }

  // Leaves near_fade as the camera has it by default, so the first draw in a test gives the
  // picture that later ones are compared with.
  engine::RenderFrame empty_frame() const {
    engine::RenderFrame frame;
    frame.target = {0, 0, k_width, k_height};
    frame.cameras.push_back(road_camera(k_width, k_height));
    return frame;
  }
  // Depth is measured along the view axis, positive ahead because the view is left-handed. It is
  // not the straight distance to the eye, though k_box_at lies so near the axis that the two
  // almost agree.
  float depth_of(const engine::RenderFrame& frame, Vec3 world) const {
    return (frame.cameras[0].view * engine::Vec4(world, 1.0f)).z;
  }
  template <class Pick>
  int count(Pick pick) {
    // Reads the picture back on each call, so it counts whatever was drawn last; pick gets a
    // pointer to a pixel's first of four bytes.
    const engine::Sprite picture = read_back();
    int n = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) n += pick(&picture.pixels[i]) ? 1 : 0;
    return n;
  }
};

TEST_P(NearFadeTest, AMeshDropsTheShareOfItsPixelsThatItsDepthIntoTheFadeTakes) {
  engine::ViewAssets assets;
  const engine::MeshId box = assets.meshes.add(unit_box());
  engine::Material ground = flat_red();
  // The one difference from the fading material, so the same box in the same place can stand in
  // for the ground.
  ground.near_fade = false;
  const engine::MaterialId fading = assets.materials.add(flat_red());
  const engine::MaterialId whole = assets.materials.add(ground);
  engine::RenderFrame frame = empty_frame();
  frame.meshes.push_back({box, fading, glm::translate(engine::Mat4(1.0f), k_box_at)});
  draw(frame, assets);
  const int all = count(is_red);
  // The count is the divisor of every share below, so it must not be zero, nor so small that a few
  // pixels swing the result.
  ASSERT_GT(all, 100);

  const float d = depth_of(frame, k_box_at);
  struct Case {
    engine::NearFade fade;
    bool ground;
    float least, most;  // of the pixels drawn without a fade
  };
  // A unit box reaches at most 0.87 from its centre, so bands that stay 2 away from d miss it
  // entirely, and the band from d - 2 to d + 2 holds all of it.
  const Case cases[] = {
      {{d - 3.0f, d - 2.0f}, false, 1.0f, 1.0f},   // the fade ends before the box
      {{d + 2.0f, d + 3.0f}, false, 0.0f, 0.0f},   // the box lies nearer than it starts
      {{d - 2.0f, d + 2.0f}, false, 0.35f, 0.65f}, // halfway in: about every other pixel
      {{d + 2.0f, d + 3.0f}, true, 1.0f, 1.0f},    // the ground never fades
  };
  for (const Case& c : cases) {
    frame.cameras[0].near_fade = c.fade;
    frame.meshes[0].material = c.ground ? whole : fading;
    draw(frame, assets);
    const float share = static_cast<float>(count(is_red)) / static_cast<float>(all);
    EXPECT_GE(share, c.least) << c.fade.start << ".." << c.fade.end << (c.ground ? " ground" : "");
    EXPECT_LE(share, c.most) << c.fade.start << ".." << c.fade.end << (c.ground ? " ground" : "");
  }
}

TEST_P(NearFadeTest, ALabelNearerThanTheFadeIsNotDrawn) {
  engine::ViewAssets assets;
  engine::RenderFrame frame = empty_frame();
  engine::TextItem label;
  label.text = "+12";
  label.world = glm::translate(engine::Mat4(1.0f), k_box_at);
  label.size = 1.5f;
  frame.texts.push_back(label);
  draw(frame, assets);
  ASSERT_GT(count(is_white), 50);
  const float d = depth_of(frame, k_box_at);
  // The fade starts a full unit beyond the label's centre, so its slight tilt to the view axis
  // brings no part of it into the band.
  frame.cameras[0].near_fade = {d + 1.0f, d + 2.0f};
  draw(frame, assets);
  EXPECT_EQ(count(is_white), 0);
}

TEST_P(NearFadeTest, ALabelSeenFromBehindReadsAsFromTheFront) {
  engine::ViewAssets assets;
  engine::RenderFrame frame = empty_frame();
  engine::TextItem label;
  label.text = "12";
  label.size = 2.0f;
  label.world = glm::translate(engine::Mat4(1.0f), k_box_at);
  frame.texts.push_back(label);
  draw(frame, assets);
  const engine::Sprite front = read_back();
  // glm::rotate applies the turn before the existing translation, so the label spins about its own
  // centre and stays where it was on screen.
  frame.texts[0].world = glm::rotate(frame.texts[0].world, glm::radians(180.0f), Vec3(0.0f, 1.0f, 0.0f));
  draw(frame, assets);
  const engine::Sprite back = read_back();
  int differing = 0;
  int white = 0;
  for (std::size_t i = 0; i < front.pixels.size(); i += 4) {
    white += is_white(&front.pixels[i]) ? 1 : 0;
    // Counts pixels white in just one of the two pictures, so both lost and gained strokes add up.
    // With 200 white pixels in front, 19 may differ and 20 may not.
    differing += is_white(&front.pixels[i]) != is_white(&back.pixels[i]) ? 1 : 0;
  }
  ASSERT_GT(white, 50);
  EXPECT_LT(differing, white / 10);
}

INSTANTIATE_TEST_SUITE_P(Apis, NearFadeTest, ::testing::ValuesIn(k_both_apis), api_test_name);

}  // namespace
}  // namespace render::testing

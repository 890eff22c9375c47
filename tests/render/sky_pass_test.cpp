// The world under the sky: with a sea, what no mesh covers below the horizon is sea, deep near
// the camera and hazing into the horizon colour far off, with islands standing on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "render/gl_fixture.hpp"
#include "render/synthetic_scene.hpp"

namespace render::testing {
namespace {

constexpr int k_width = 135;
constexpr int k_height = 240;

class SkyPassTest : public GlFixture {
 protected:
  void SetUp() override {
    open(k_width, k_height);
    if (IsSkipped() || HasFatalFailure()) return;
    frame_.target = {0, 0, k_width, k_height};
    frame_.cameras.push_back(road_camera(k_width, k_height));
    engine::Sky& sky = frame_.cameras[0].sky;
    sky.sea = true;
    sky.sea_level = -20.0f;
    sky.land_height = 0.2f;
    draw(frame_, assets_);
    picture_ = read_back();
  }

  const engine::Sky& sky() const { return frame_.cameras[0].sky; }
  // How far the pixel is from `colour`, summed over red, green and blue, 0 to 765.
  int off(int x, int y, engine::Vec3 colour) const {
    const std::uint8_t* p = &picture_.pixels[static_cast<std::size_t>((y * k_width + x) * 4)];
    int d = 0;
    for (int i = 0; i < 3; ++i) d += std::abs(p[i] - static_cast<int>(std::lround(colour[i] * 255.0f)));
    return d;
  }
  // The row where the horizon is: a point far ahead at the camera's height.
  int horizon_row() const {
    const engine::CameraView& c = frame_.cameras[0];
    return static_cast<int>(to_pixel(c, c.position + engine::Vec3(0.0f, 0.0f, 1e4f)).y);
  }

  engine::ViewAssets assets_;
  engine::RenderFrame frame_;
  engine::Sprite picture_;
};

TEST_P(SkyPassTest, BelowTheHorizonTheSeaIsDeepNearAndHazesIntoTheHorizonColourFarOff) {
  const int near = k_height - 1, far = horizon_row() + 2;
  ASSERT_LT(far, near);
  EXPECT_LT(off(k_width / 2, near, sky().sea_colour), off(k_width / 2, near, sky().horizon));
  EXPECT_LT(off(k_width / 2, far, sky().horizon), off(k_width / 2, far, sky().sea_colour));
}

TEST_P(SkyPassTest, IslandsStandOnTheHorizonAndTheSkyGoesOnAboveThem) {
  const int above = std::max(horizon_row() - 2, 0);
  int land = 0;
  for (int x = 0; x < k_width; ++x) land += off(x, above, sky().land_colour) < off(x, above, sky().top) ? 1 : 0;
  EXPECT_GT(land, 0) << "no island just above the horizon";
  EXPECT_LT(off(k_width / 2, 0, sky().top), off(k_width / 2, 0, sky().land_colour)) << "the top is sky";
}

INSTANTIATE_TEST_SUITE_P(Apis, SkyPassTest, ::testing::ValuesIn(k_both_apis), api_test_name);

}  // namespace
}  // namespace render::testing

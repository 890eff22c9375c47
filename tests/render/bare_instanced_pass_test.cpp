/*
 * Draws three cubes with one call of the instanced pass and reads single pixels back, once for
 * each graphics API in k_both_apis. World points are projected through the same camera that the
 * draw uses.
 */
#include "render/bare_instanced_pass.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "render/camera_uniforms.hpp"
#include "render/gl_fixture.hpp"
#include "render/synthetic_scene.hpp"

namespace render::testing {
namespace {

constexpr int k_width = 135;
constexpr int k_height = 240;

class BareInstancedPassTest : public GlFixture {
 protected:
  void SetUp() override { open(k_width, k_height); }
};

TEST_P(BareInstancedPassTest, DrawsEachCubeAtItsOwnPlaceAndSize) {
  auto pass = BareInstancedPass::create(GetParam());
  ASSERT_TRUE(pass) << pass.error();
  const engine::CameraView camera = road_camera(k_width, k_height);
  // Centre, then edge length. The unit cubes span x from -2.5 to -1.5 and 1.5 to 2.5, leaving the
  // middle clear. The third spans y from 2.9 to 3.1: drawn at full size it would reach 3.5 and
  // colour the point at 3.3 checked last.
  const std::vector<engine::Vec4> cubes{{-2.0f, 0.5f, 6.0f, 1.0f}, {2.0f, 0.5f, 6.0f, 1.0f}, {0.0f, 3.0f, 6.0f, 0.2f}};
  const Rgba clear{0, 0, 255, 255};
  const Rgba colour{255, 0, 0, 255};
  gl_->bind();
  pass->draw({0, 0, k_width, k_height}, {0, 0, 1, 1}, camera_uniforms(camera).view_projection, cubes, {1, 0, 0, 1});
  const auto at = [&](engine::Vec3 world) {
    const engine::Vec2 p = to_pixel(camera, world);
    return gl_->read_pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_EQ(at({-2.0f, 0.5f, 6.0f}), colour);
  EXPECT_EQ(at({2.0f, 0.5f, 6.0f}), colour);
  EXPECT_EQ(at({0.0f, 0.5f, 6.0f}), clear);
  EXPECT_EQ(at({0.0f, 3.0f, 6.0f}), colour);
  // The small cube is 0.2 across.
  EXPECT_EQ(at({0.0f, 3.3f, 6.0f}), clear);
}

INSTANTIATE_TEST_SUITE_P(Apis, BareInstancedPassTest, ::testing::ValuesIn(k_both_apis), api_test_name);

}  // namespace
}  // namespace render::testing

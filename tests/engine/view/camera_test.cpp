#include "engine/view/camera.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/view/view_system.hpp"

namespace engine {
namespace {

// Where a world point lands in normalised device coordinates (x right, y up, depth 0..1).
Vec3 ndc(const CameraView& view, Vec3 world) {
  const Vec4 clip = view.projection * view.view * Vec4(world, 1.0f);
  return Vec3(clip) / clip.w;
}

TEST(Camera, KnownWorldPointsLandOnTheirClipCoordinates) {
  World world;
  world.view().set_extracting(true);
  world.view().set_target_size(540, 960);
  Camera& camera = world.create_object("camera").add_component<Camera>();
  camera.set_field_of_view(60.0f);
  camera.set_clip_planes(0.5f, 200.0f);
  camera.transform().set_position({0.0f, 2.0f, -10.0f});
  const float half_height = 10.0f * std::tan(glm::radians(30.0f));  // 10 ahead, at the top edge
  const float aspect = 540.0f / 960.0f;
  struct Case {
    const char* what;
    Vec3 camera_euler;
    Vec3 world;
    Vec2 expected;
    std::optional<float> depth;
    Vec2 lens_shift{0.0f};
  };
  const Case cases[] = {
      {"ahead on the axis", {0, 0, 0}, {0, 2, 0}, {0, 0}, {}},
      {"top edge", {0, 0, 0}, {0, 2 + half_height, 0}, {0, 1}, {}},
      {"right edge", {0, 0, 0}, {half_height * aspect, 2, 0}, {1, 0}, {}},
      {"near plane", {0, 0, 0}, {0, 2, -9.5f}, {0, 0}, 0.0f},
      {"far plane", {0, 0, 0}, {0, 2, 190}, {0, 0}, 1.0f},
      // Turned a quarter to the right it looks along +x; world +z is then on its left.
      {"turned right, left edge", {0, 90, 0}, {10, 2, -10 + half_height * aspect}, {-1, 0}, {}},
      // A shifted lens moves every point by the same part of the picture, whatever its depth.
      {"shifted, on the axis", {0, 0, 0}, {0, 2, 0}, {0.1f, 0.4f}, {}, {0.1f, 0.4f}},
      {"shifted, bottom edge far off", {0, 0, 0}, {0, 2 - 9 * half_height, 80}, {0, -0.6f}, {}, {0, 0.4f}},
      {"shifted, near plane", {0, 0, 0}, {0, 2, -9.5f}, {0, 0.4f}, 0.0f, {0, 0.4f}},
  };
  for (const Case& c : cases) {
    camera.transform().set_euler_angles(c.camera_euler);
    camera.set_lens_shift(c.lens_shift);
    world.step(1);
    const Vec3 p = ndc(world.view().frame().cameras.at(0), c.world);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.what;
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.what;
    if (c.depth) {
      EXPECT_NEAR(p.z, *c.depth, 1e-4f) << c.what;
    }
  }
}

}  // namespace
}  // namespace engine

/*
 * Checks culling by bounding spheres in its three steps: a sphere is fitted round a mesh's
 * vertices, carried into the world by an item's matrix, and tested against the planes of a frustum
 * made from a projection or a projection times a view.
 */
#include "render/frustum.hpp"

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace render {
namespace {

// At the origin looking down +z, 90 degrees each way, depth 1 to 100.
Frustum square_view() { return Frustum(glm::perspectiveLH_ZO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f)); }

TEST(Frustum, SpheresPassUnlessWhollyOutsideOnePlane) {
  struct Case {
    const char* what;
    Sphere sphere;
    bool seen;
  };
  // At 90 degrees the side planes lie where |x| or |y| equals z. A centre at x 13, z 10 is (13 -
  // 10) / sqrt(2) = 2.12 outside, more than the radius 2; at 11 it is 0.71, so the sphere
  // straddles.
  const Case cases[] = {
      {"ahead", {{0, 0, 10}, 0.5f}, true},
      {"behind the camera", {{0, 0, -5}, 1.0f}, false},
      {"nearer than the near plane", {{0, 0, 0.2f}, 0.5f}, false},
      {"touching the near plane", {{0, 0, 0.2f}, 0.9f}, true},
      {"beyond the far plane", {{0, 0, 102}, 1.0f}, false},
      {"left of the view", {{-13, 0, 10}, 2.0f}, false},
      {"straddling the left edge", {{-11, 0, 10}, 2.0f}, true},
      {"right of the view", {{13, 0, 10}, 2.0f}, false},
      {"above the view", {{0, 13, 10}, 2.0f}, false},
      {"below the view", {{0, -13, 10}, 2.0f}, false},
  };
  const Frustum frustum = square_view();
  for (const Case& c : cases) EXPECT_EQ(frustum.may_see(c.sphere), c.seen) << c.what;
}

TEST(Frustum, FollowsTheCameraItIsMadeFrom) {
  // Turned to look down +x: what lies ahead of it is seen, what lay ahead before is not.
  const Mat4 view = glm::lookAtLH(Vec3(0.0f), Vec3{1, 0, 0}, Vec3{0, 1, 0});
  const Frustum frustum(glm::perspectiveLH_ZO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f) * view);
  EXPECT_TRUE(frustum.may_see({{10, 0, 0}, 0.5f}));
  EXPECT_FALSE(frustum.may_see({{0, 0, 10}, 0.5f}));
}

TEST(Frustum, MeshSphereHoldsEveryVertexAndScalesWithTheItem) {
  const std::vector<engine::Vertex> corners = {{{-1, 0, 0}}, {{3, 0, 0}}, {{1, 1, 0}}, {{1, -1, 0}}, {{1, 0.5f, 1}}, {{1, 0, -1}}};
  const Sphere local = bounding_sphere(corners);
  for (const engine::Vertex& v : corners) EXPECT_LE(glm::distance(v.position, local.centre), local.radius + 1e-5f);
  EXPECT_FLOAT_EQ(local.radius, 2.0f);

  // The vertices span x -1 to 3, giving centre (1, 0, 0) and radius 2. Scale applies before
  // translation, and its largest factor sets the new radius: 2 * 3 = 6.
  const Mat4 world = glm::scale(glm::translate(Mat4(1.0f), {0, 5, 0}), {1, 3, 1});
  const Sphere moved = transformed(local, world);
  EXPECT_EQ(moved.centre, Vec3(1, 5, 0));
  EXPECT_FLOAT_EQ(moved.radius, 6.0f);
}

}  // namespace
}  // namespace render

#include "render/occlusion_map.hpp"

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace render {
namespace {

// At the origin looking down +z, 90 degrees each way, depth 1 to 100.
const Mat4 k_clip_from_world = glm::perspectiveLH_ZO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f);
const Box k_unit_box{Vec3(-0.5f), Vec3(0.5f)};

// Two triangles, clockwise as listed when seen from the front.
engine::MeshData quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  return {"quad", {{a}, {b}, {c}, {d}}, {0, 1, 2, 0, 2, 3}};
}

// A 10 x 10 wall 10 ahead, its front toward the camera.
engine::MeshData wall() { return quad({-5, -5, 10}, {-5, 5, 10}, {5, 5, 10}, {5, -5, 10}); }

TEST(OcclusionMap, HidesOnlyWhatLiesWhollyBehindTheFrontOfABigOccluder) {
  struct Case {
    const char* what;
    engine::MeshData occluder;
    bool double_sided;
    Vec3 item;
    bool hidden;
  };
  const engine::MeshData wall_back = quad({5, -5, 10}, {5, 5, 10}, {-5, 5, 10}, {-5, -5, 10});
  // Under the camera, from behind it to far ahead: only its part past the near plane counts.
  const engine::MeshData floor = quad({-20, -1, -5}, {-20, -1, 60}, {20, -1, 60}, {20, -1, -5});
  const Case cases[] = {
      {"behind the wall", wall(), false, {0, 0, 20}, true},
      {"in front of the wall", wall(), false, {0, 0, 5}, false},
      {"behind the wall but past its edge on screen", wall(), false, {9.8f, 0, 20}, false},
      {"behind the wall, a little inside its edge", wall(), false, {8.0f, 0, 20}, true},
      {"behind a wall turned away, which the GPU culls", wall_back, false, {0, 0, 20}, false},
      {"behind a double-sided wall turned away", wall_back, true, {0, 0, 20}, true},
      {"under a floor reaching behind the camera", floor, true, {0, -3, 10}, true},
      {"above that floor", floor, true, {0, 1, 10}, false},
      {"reaching past the near plane", wall(), false, {0, 0, 1}, false},
      // Its sphere may still touch the view: the frustum keeps what comes near a corner.
      {"wholly beside the view", wall(), false, {21.5f, 0, 20}, true},
      {"beside the wall, partly in view", wall(), false, {20.5f, 0, 20}, false},
  };
  for (const Case& c : cases) {
    OcclusionMap map;
    map.begin(k_clip_from_world);
    map.add_occluder(c.occluder, Mat4(1.0f), c.double_sided);
    map.finish();
    EXPECT_EQ(map.hides(k_unit_box, glm::translate(Mat4(1.0f), c.item)), c.hidden) << c.what;
  }
}

TEST(OcclusionMap, HidesNothingUntilFinishedOrWithNoOccluder) {
  OcclusionMap map;
  map.begin(k_clip_from_world);
  const Mat4 behind = glm::translate(Mat4(1.0f), {0, 0, 20});
  map.finish();
  EXPECT_FALSE(map.hides(k_unit_box, behind));
  map.begin(k_clip_from_world);
  map.add_occluder(wall(), Mat4(1.0f), false);
  EXPECT_FALSE(map.hides(k_unit_box, behind));
  map.finish();
  EXPECT_TRUE(map.hides(k_unit_box, behind));
}

}  // namespace
}  // namespace render

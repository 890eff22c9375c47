// What the swarm hands the renderer: its camera looking at it, its count label and its shadow.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <memory>

#include "engine/view/camera.hpp"
#include "engine/view/label_box.hpp"
#include "engine/view/view_system.hpp"
#include "game/build/swarm_builder.hpp"
#include "game/look/look.hpp"
#include "game/swarm/arrow_number_helper.hpp"
#include "game/swarm/camera_follow_helper.hpp"
#include "tests/game/swarm/swarm_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

using engine::Vec3;
using engine::Vec4;

class SwarmLookTest : public SwarmTestWorld {
 protected:
  SwarmLookTest() {
    world_.view().set_extracting(true);
    world_.view().set_target_size(540, 960);
  }
  const engine::RenderFrame& frame() const { return world_.view().frame(); }
};

// Where a world point lands in the picture: x and y from -1 to 1 across it, depth 0 to 1.
Vec3 in_picture(const engine::CameraView& camera, Vec3 point) {
  const Vec4 clip = camera.projection * camera.view * Vec4(point, 1.0f);
  return clip.w > 0.0f ? Vec3(clip) / clip.w : Vec3(2.0f);
}

// In the camera's view volume: inside the picture and between the clip planes.
bool in_view(const engine::CameraView& camera, Vec3 point) {
  const Vec3 ndc = in_picture(camera, point);
  return std::abs(ndc.x) < 1.0f && std::abs(ndc.y) < 1.0f && ndc.z > 0.0f && ndc.z < 1.0f;
}

TEST_F(SwarmLookTest, TheGameCameraSeesTheSwarmFromBehindAndAboveWithTheCountLabelOverIt) {
  lay_out(20);
  world_.step(1);
  ASSERT_EQ(frame().cameras.size(), 1u);
  const engine::CameraView& camera = frame().cameras.front();
  EXPECT_TRUE(in_view(camera, core().position()));
  EXPECT_LT(camera.position.z, core().position().z);
  EXPECT_GT(camera.position.y, core().position().y);

  // Nothing else in the way: the count is drawn where the camera sees its label, on its backing.
  const engine::Transform& number = papa_->number_helper->number->transform();
  ASSERT_EQ(frame().kept_labels.size(), 1u);
  const engine::KeptLabel& drawn = frame().kept_labels.front();
  EXPECT_EQ(drawn.text.text, label());
  EXPECT_FALSE(drawn.backing_sprite.empty());
  EXPECT_TRUE(in_view(camera, number.position()));
  const auto at = engine::to_screen(camera, number.position());
  ASSERT_TRUE(at);
  EXPECT_NEAR(drawn.box.center().x, at->pixel.x, 0.5f);
  EXPECT_NEAR(drawn.box.center().y, at->pixel.y, 0.5f);
}

// The check point's swing aims the rig over the podiums ahead, which leaves the swarm on the
// picture's bottom edge; the picture is shifted to hold it in the lower half instead, while the
// rig takes the offset and angle of its swing unchanged.
TEST_F(SwarmLookTest, TheSwarmStaysInThePictureThroughTheCheckPointSwingAndTheSprint) {
  lay_out(20);
  papa_->active_arrow(k_track);
  world_.step(30);
  const engine::Transform& rig = CameraFollowHelper::instance(world_)->transform();
  const engine::Camera& lens = *rig.game_object().get_component<engine::Camera>();
  EXPECT_EQ(lens.lens_shift(), engine::Vec2(0.0f)) << "the travel picture is the rig's own";

  papa_->rearrange_arrow(0);
  const int swing_and_sprint = 150;
  float lowest = 1.0f;
  for (int i = 0; i < swing_and_sprint; ++i) {
    world_.step(1);
    ASSERT_TRUE(in_view(frame().cameras.front(), core().position())) << "frame " << i;
    lowest = std::min(lowest, in_picture(frame().cameras.front(), core().position()).y);
  }
  EXPECT_GT(lowest, -0.5f);
  EXPECT_NEAR(glm::distance(rig.local_position(), Vec3(0.0f, 22.9f, -17.3f)), 0.0f, 1e-4f);
  EXPECT_NEAR(rig.local_euler_angles().x, 21.373f, 1e-3f);
}

struct ShadowCase {
  const char* name;
  std::int32_t arrows;
  float steer;  // the core's sideways move after the lay-out
};

// Wherever the arrows are and however many, the blob lies where the sun casts their middle and
// is as wide as they spread, not a fixed disc under the core.
TEST_F(SwarmLookTest, TheBlobShadowCoversTheVisibleArrowsWhereTheSunCastsThem) {
  const ShadowCase cases[] = {{"one arrow", 1, 0.0f}, {"a few rings", 20, 0.0f}, {"full, steered", 100, 1.5f}};
  for (const ShadowCase& c : cases) {
    SCOPED_TRACE(c.name);
    lay_out(c.arrows);
    world_.step(1);
    core().set_local_position(core().local_position() + Vec3(c.steer, 0.0f, 0.0f));
    world_.step(1);
    const engine::Transform* shadow = root().find("shadow");
    ASSERT_NE(shadow, nullptr);
    ASSERT_EQ(visible(), c.arrows);

    Vec3 low = root().inverse_transform_point(core().child(0).position()), high = low;
    for (const engine::Transform* arrow : core().children()) {
      low = glm::min(low, root().inverse_transform_point(arrow->position()));
      high = glm::max(high, root().inverse_transform_point(arrow->position()));
    }
    const Vec3 middle = (low + high) * 0.5f;
    // Cast along the sun's lean forward; its sideways lean is left out.
    const Vec3 sun = Vec3(root().world_to_local() * engine::Vec4(sun_direction(), 0.0f)) * Vec3(0.0f, 1.0f, 1.0f);
    const Vec3 at = root().inverse_transform_point(shadow->position());
    const Vec3 cast = middle + sun * ((middle.y - at.y) / -sun.y);
    EXPECT_NEAR(at.x, cast.x, 1e-3f);
    EXPECT_NEAR(at.z, cast.z, 1e-3f);
    EXPECT_LT(at.y, 0.1f);
    const float spread = high.x - low.x;
    EXPECT_GT(shadow->local_scale().x, spread);
    EXPECT_LT(shadow->local_scale().x, spread * 1.6f + 0.5f);
  }
}

TEST_F(SwarmLookTest, NoArrowsCastNoShadow) {
  lay_out(0);
  world_.step(1);
  const engine::Transform* shadow = root().find("shadow");
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->local_scale().x * shadow->local_scale().z, 0.0f);
}

}  // namespace
}  // namespace ZandrelSkyvane

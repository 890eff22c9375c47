#include "game/look/shadow_follow_helper.hpp"

#include <algorithm>
#include <array>

#include <glm/common.hpp>

#include "engine/core/transform.hpp"

namespace ZandrelSkyvane {
namespace {

// An arrow's half extent across and along its length at scale 1: arrows are about one unit long
// and a fifth of one wide.
constexpr engine::Vec3 k_arrow_half{0.1f, 0.0f, 0.5f};
// The blob's soft rim fades from a fifth of its radius outward, so it is drawn wider than what
// casts it for its dark middle to match.
constexpr float k_blob_over_footprint = 1.5f;
// A light this close to level would throw the blob out of sight.
constexpr float k_min_light_fall = 0.2f;

struct Box {
  engine::Vec3 low{0.0f};
  engine::Vec3 high{0.0f};
};

// The box round the target's children in its own space.
Box footprint_of(const engine::Transform& target) {
  Box box{engine::Vec3(1e30f), engine::Vec3(-1e30f)};
  for (const engine::Transform* arrow : target.children()) {
    const engine::Vec3 half = k_arrow_half * arrow->local_scale();
    box.low = glm::min(box.low, arrow->local_position() - half);
    box.high = glm::max(box.high, arrow->local_position() + half);
  }
  return box;
}

// The box's level cross-section through its middle, in the ground's space.
Box on_ground(const Box& box, const engine::Mat4& target_to_world, const engine::Mat4& world_to_ground) {
  const float y = (box.low.y + box.high.y) * 0.5f;
  const std::array<engine::Vec3, 4> corners = {engine::Vec3{box.low.x, y, box.low.z}, engine::Vec3{box.high.x, y, box.low.z},
                                               engine::Vec3{box.low.x, y, box.high.z}, engine::Vec3{box.high.x, y, box.high.z}};
  Box level{engine::Vec3(1e30f), engine::Vec3(-1e30f)};
  for (const engine::Vec3& corner : corners) {
    const engine::Vec3 world(target_to_world * engine::Vec4(corner, 1.0f));
    const engine::Vec3 p(world_to_ground * engine::Vec4(world, 1.0f));
    level.low = glm::min(level.low, p);
    level.high = glm::max(level.high, p);
  }
  return level;
}

}  // namespace

bool ShadowFollowHelper::footprint_is_current() const {
  const engine::Transform& followed = *target;
  const std::size_t count = followed.children().size();
  return count == counted_ && (count == 0 || (followed.children().front()->local_position() == first_at_ &&
                                              followed.children().back()->local_position() == last_at_));
}

void ShadowFollowHelper::remember_footprint() {
  const engine::Transform& followed = *target;
  counted_ = followed.children().size();
  if (counted_ == 0) return;
  first_at_ = followed.children().front()->local_position();
  last_at_ = followed.children().back()->local_position();
  const Box box = footprint_of(followed);
  low_ = box.low;
  high_ = box.high;
}

void ShadowFollowHelper::late_update() {
  const engine::Transform* followed = target.get();
  const engine::Transform* ground = transform().parent();
  if (!followed || !ground) return;
  const float thickness = transform().local_scale().y;
  if (!footprint_is_current()) remember_footprint();
  if (counted_ == 0) {
    transform().set_local_scale({0.0f, thickness, 0.0f});
    return;
  }
  // One inverse for the four corners and the light; the ground moves with the swarm every frame.
  const engine::Mat4 world_to_ground = ground->world_to_local();
  const Box level = on_ground({low_, high_}, followed->local_to_world(), world_to_ground);
  // From the middle of the arrows along the light down to the shadow's own height.
  const engine::Vec3 middle = (level.low + level.high) * 0.5f;
  engine::Vec3 light = engine::Vec3(world_to_ground * engine::Vec4(light_direction, 0.0f));
  // Only the sun's lean along the ground's forward: cast sideways, a blob beside the arrows
  // reads as off from them rather than as their shadow.
  light.x = 0.0f;
  light.y = std::min(light.y, -k_min_light_fall);
  const float height = transform().local_position().y;
  const engine::Vec3 at = middle + light * ((middle.y - height) / -light.y);
  const engine::Vec3 size = (level.high - level.low) * k_blob_over_footprint;
  transform().set_local_position({at.x, height, at.z});
  transform().set_local_scale({size.x, thickness, size.z});
}

}  // namespace ZandrelSkyvane

#pragma once
#include <cstddef>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Transform;
}

namespace ZandrelSkyvane {

// Keeps a blob shadow on the ground under the visible arrows of a sibling that steers and
// squashes (the swarm's core): the blob covers their footprint, however many rings they fill
// or however wide the wall, and lies where the sun casts it along the ground's forward, so it
// meets the arrows on screen.
// With no arrow shown there is no shadow.
class ShadowFollowHelper : public engine::Component {
 public:
  // After the steering of this frame, as the count label.
  void late_update() override;

  engine::Ref<engine::Transform> target;
  engine::Vec3 light_direction{0.0f, -1.0f, 0.0f};  // world, the way the light travels

 private:
  // The arrows' box in the target's space, walked again only when they may have moved: a swarm
  // lays its arrows out all at once, so a change of their number or of the first or the last
  // one's place tells a new formation, and thousands of arrows are not walked every frame.
  bool footprint_is_current() const;
  void remember_footprint();

  std::size_t counted_ = 0;
  engine::Vec3 first_at_{0.0f};
  engine::Vec3 last_at_{0.0f};
  engine::Vec3 low_{0.0f};
  engine::Vec3 high_{0.0f};
};

}  // namespace ZandrelSkyvane

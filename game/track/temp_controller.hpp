#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/rigidbody.hpp"
#include "engine/core/sphere_collider.hpp"
#include "game/track/map_helper.hpp"
#include "game/track/move_helper.hpp"
#include "game/track/path_defind.hpp"

namespace ZandrelSkyvane {

// A test scene's switchboard: drops a wall, grows a sphere and flies a mover along the track.
class TempController : public engine::Component {
 public:
  void awake() override;
  void update() override;

  // Scene buttons.
  void test_fire();
  void restart();

  engine::Ref<PathDefind> path_def;
  engine::Ref<MapHelper> map_helper;
  engine::Ref<MoveHelper> move;
  std::vector<engine::Ref<engine::Rigidbody>> wall;
  engine::Ref<engine::SphereCollider> sphere;

 private:
  bool is_s = false;
};

}  // namespace ZandrelSkyvane

#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/tween.hpp"

namespace ZandrelSkyvane {

// Flies its object along a point list the way the swarm flies the track.
class MoveHelper : public engine::Component {
 public:
  // Puts the object at the origin; at the end of this frame it sets off through `list` at
  // `speed` units per second, facing along the path, instead of any flight still under way.
  void move(const std::vector<engine::Vec3>& list, float speed);
  // Turns the object this frame's share of `rotateSpeed` towards looking at `target`.
  void CameraRotateToLookAt(engine::Vec3 target, float rotateSpeed);

 private:
  engine::Routine move_now(std::vector<engine::Vec3> list, float speed);

  engine::RoutineId departure_ = 0;
  engine::Tween flight_;
};

}  // namespace ZandrelSkyvane

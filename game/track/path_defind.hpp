#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace ZandrelSkyvane {

class MapHelper;

// Samples the map's road pieces into the flat track the swarm flies along.
class PathDefind : public engine::Component {
 public:
  static constexpr int k_points_per_segment = 10;

  void awake() override;

  void get_path();
  static engine::Vec3 GetBezierPoint(float t, engine::Vec3 start, engine::Vec3 center, engine::Vec3 end);

  std::vector<std::vector<engine::Ref<engine::Transform>>> pathPoints;
  engine::Ref<MapHelper> helper;
  std::vector<engine::Vec3> path;
};

}  // namespace ZandrelSkyvane

#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "game/track/path_defind.hpp"
#include "game/track/road_helper.hpp"

namespace ZandrelSkyvane {

// A map's root component. The newest map is the current one (the flow's map_helper): the one
// it replaces only waits for the end of the frame to go.
class MapHelper : public engine::Component {
 public:
  // Null before the first map.
  static MapHelper* current(engine::World& world);
  void awake() override;

  float speed = 0.0f;
  engine::Ref<engine::Transform> end_target;
  engine::Ref<engine::Transform> destination;
  engine::Ref<PathDefind> path;
  std::vector<engine::Ref<RoadHelper>> path_list;

  // The root goes at the end of the frame, with everything still under it.
  void destroy_self();
  // Sweeps every active "Enemy" of the scene, also the killed ones that left the map.
  void sweep_enemies();
};

}  // namespace ZandrelSkyvane

#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "game/track/path_defind.hpp"

namespace ZandrelSkyvane {

// The current map's root component, reached through GameController's map_helper.
class MapHelper : public engine::Component {
 public:
  float speed = 0.0f;
  engine::Ref<engine::Transform> end_target;
  engine::Ref<engine::Transform> destination;
  engine::Ref<PathDefind> path;

  void destroy_self();
  // The enemy sweep arrives with the enemies; until then there is nothing to sweep.
  void clean_arrow();
};

}  // namespace ZandrelSkyvane

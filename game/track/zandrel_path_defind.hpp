#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace ZandrelSkyvane {

class MapHelper;

// The waypoints a ZandrelPathMove walks, in order.
class ZandrelPathDefind : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> pathPoints;
  engine::Ref<MapHelper> helper;
};

}  // namespace ZandrelSkyvane

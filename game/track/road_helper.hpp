#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace ZandrelSkyvane {

// One road piece: its segment holders in travel order. Each holder's children 0, 1 and 2 are the
// segment's start, control and end points.
class RoadHelper : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> helper;
};

}  // namespace ZandrelSkyvane

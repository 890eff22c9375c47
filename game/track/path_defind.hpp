#pragma once
// Stand-in until the real track sampler lands: the map template fills `path` directly.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace ZandrelSkyvane {

class MapHelper;

class PathDefind : public engine::Component {
 public:
  engine::Ref<MapHelper> helper;
  std::vector<engine::Vec3> path;
};

}  // namespace ZandrelSkyvane

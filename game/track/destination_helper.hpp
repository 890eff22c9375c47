#pragma once
#include "engine/core/component.hpp"

namespace ZandrelSkyvane {

// Marks the finish; it acts through its "Destination" tag alone.
class DestinationHelper : public engine::Component {
 public:
  void on_collision_enter(engine::Collider& /*other*/) override {}
};

}  // namespace ZandrelSkyvane

#pragma once
#include "engine/core/component.hpp"

namespace ZandrelSkyvane {

// Keeps its object across scene loads.
class GameHelper : public engine::Component {
 public:
  void start() override;
};

}  // namespace ZandrelSkyvane

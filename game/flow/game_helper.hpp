#pragma once
#include <cstdint>

#include "engine/core/component.hpp"

namespace ZandrelSkyvane {

// Keeps its object across scene loads.
class GameHelper : public engine::Component {
 public:
  static std::int32_t choice_default_mode_chapter;

  void start() override;
};

}  // namespace ZandrelSkyvane

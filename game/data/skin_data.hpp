#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "game/data/skin_message.hpp"

namespace ZandrelSkyvane {

// The skin table as the scene fills it; read once, for a first start.
class SkinData : public engine::Component {
 public:
  std::vector<skinMessage> skins;
};

}  // namespace ZandrelSkyvane

#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace ZandrelSkyvane {

class BaseEnemy;

// Marks an enemy's body; contacts with it mean nothing.
class EnemyCollisionHelper : public engine::Component {
 public:
  engine::Ref<BaseEnemy> papa;

  void on_collision_enter(engine::Collider& /*other*/) override {}
};

}  // namespace ZandrelSkyvane

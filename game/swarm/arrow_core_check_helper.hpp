#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Collider;
}

namespace ZandrelSkyvane {

class ArrowPapaController;
class BaseEnemy;
class BasePortal;
class Podium;

// On the swarm's core: every contact of the core's box is told apart by the other collider's
// tag, and here the level's outcome is decided.
class ArrowCoreCheckHelper : public engine::Component {
 public:
  void awake() override;
  void on_trigger_enter(engine::Collider& other) override;
  // Only logs the other object's tag.
  void on_collision_enter(engine::Collider& other) override;

  void on_trigger_destination();
  void on_trigger_podium(Podium& podium);
  void on_trigger_check();
  void on_trigger_enemy(BaseEnemy& enemy);
  void on_trigger_portal(BasePortal& portal);

 private:
  // The gate sound and the consume effect moved to the core, for Reduce and Division.
  void play_consume_effect();

  engine::Ref<ArrowPapaController> papa;
};

}  // namespace ZandrelSkyvane

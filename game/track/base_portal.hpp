#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "game/track/portal_increase_type.hpp"

namespace engine {
class Collider;
class TextMesh;
}  // namespace engine

namespace ZandrelSkyvane {

// A math gate, on the gate's root object. `son` is the moving part; its child "ban1" carries the
// gate's box collider. Standing and sliding behaviour live in StandingPortal and SlidingPortal.
class BasePortal : public engine::Component {
 public:
  BasePortal();

  bool Click() const { return click; }
  void Click(bool value) { click = value; }

  void awake() override;
  void start() override;

  virtual void init_self() = 0;
  // Pairing: a contact with a collider tagged like this gate's root makes that collider's
  // grandparent gate the partner.
  void on_trigger_enter(engine::Collider& other) override = 0;

  // Takes the gate and its partner: both stop taking contacts.
  void trigger_me();

  float full_offset = 0.0f;
  engine::Ref<engine::Transform> son;
  PortalIncreaseType type = PortalIncreaseType::Increase;
  std::int32_t magnification = 0;
  float time = 0.0f;
  engine::Ref<engine::TextMesh> tips;
  engine::Ref<BasePortal> partner;
  // What the gate's look does to its moving part once the gate is taken; the builder sets it.
  std::function<void(engine::Transform& son)> show_taken;

 protected:
  void show_label();
  void pair_on_contact(engine::Collider& other);

  bool click = false;
  std::array<std::string, 4> tips_type;
};

}  // namespace ZandrelSkyvane

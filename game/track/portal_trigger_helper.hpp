#pragma once
#include "engine/core/component.hpp"

// Sits two levels below a gate root (on the gate's "ban1") and hands that object's trigger
// contacts to the gate's pairing handler.
class PortalTriggerHelper : public engine::Component {
 public:
  void on_trigger_enter(engine::Collider& other) override;
};

/*
 * Forwards trigger contacts from a nested object to the gate two levels up, dropping them when no
 * grandparent or BasePortal is there.
 */
#include "game/track/portal_trigger_helper.hpp"

#include "engine/core/game_object.hpp"
#include "game/track/base_portal.hpp"

void PortalTriggerHelper::on_trigger_enter(engine::Collider& other) {
  const engine::Transform* parent = transform().parent();
  const engine::Transform* grandparent = parent ? parent->parent() : nullptr;
  if (!grandparent) return;
  if (auto* portal = grandparent->game_object().get_component<ZandrelSkyvane::BasePortal>())
    portal->on_trigger_enter(other);
}

/*
 * Shows the gate's label on init and hands trigger contacts to pair_on_contact.
 */
#include "game/track/standing_portal.hpp"

namespace ZandrelSkyvane {

void StandingPortal::init_self() { show_label(); }

void StandingPortal::on_trigger_enter(engine::Collider& other) { pair_on_contact(other); }

}  // namespace ZandrelSkyvane

/*
 * Holds what math gates share: finding a partner gate through a contact, showing the operator and
 * number, and being taken. pair_on_contact sets `partner`, and trigger_me later follows that
 * reference to close both gates at once, so the pairing has to come first.
 */
#include "game/track/base_portal.hpp"

#include "engine/core/box_collider.hpp"
#include "engine/core/collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/view/text_mesh.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_contact_name = "ban1";

// A missing son, child or box collider makes this a no-op.
void switch_off_contact(const BasePortal& portal) {
  if (!portal.son) return;
  engine::Transform* contact = portal.son->find(k_contact_name);
  if (!contact) return;
  if (auto* box = contact->game_object().get_component<engine::BoxCollider>()) box->set_enabled(false);
}

void clear_look(const BasePortal& portal) {
  if (portal.son && portal.show_taken) portal.show_taken(*portal.son);
}

}  // namespace

BasePortal::BasePortal() : tips_type{"+", "-", "X", "\u00F7"} {}

// The level data cannot pair gates: only contacts do.
void BasePortal::awake() { partner.reset(); }

void BasePortal::start() { init_self(); }

void BasePortal::trigger_me() {
  click = true;
  switch_off_contact(*this);
  clear_look(*this);
  if (BasePortal* other = partner.get()) {
    other->click = true;
    switch_off_contact(*other);
    clear_look(*other);
  }
}

// Index 2 with magnification 3 reads "X3"; an index beyond the table leaves the label unchanged.
void BasePortal::show_label() {
  const auto index = static_cast<std::size_t>(type);
  if (engine::TextMesh* label = tips.get(); label && index < tips_type.size())
    label->set_text(tips_type[index] + std::to_string(magnification));
}

void BasePortal::pair_on_contact(engine::Collider& other) {
  if (!other.game_object().compare_tag(game_object().tag())) return;
  const engine::Transform* parent = other.transform().parent();
  const engine::Transform* grandparent = parent ? parent->parent() : nullptr;
  // A matching tag without a gate two levels up clears an earlier partner.
  partner = grandparent ? grandparent->game_object().get_component<BasePortal>() : nullptr;
}

}  // namespace ZandrelSkyvane

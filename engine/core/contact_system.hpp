#pragma once
// Reports each start of an overlap between two colliders once, to every component of both
// objects: on_trigger_enter when either collider is a trigger, otherwise on_collision_enter.
// Staying and leaving are silent. Colliders on the same object never touch each other.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/object.hpp"

namespace engine {

class Collider;
class World;

class ContactSystem {
 public:
  explicit ContactSystem(World& world);
  ContactSystem(const ContactSystem&) = delete;
  ContactSystem& operator=(const ContactSystem&) = delete;

  // One fixed step: detects the overlaps that started since the previous step, then reports
  // them in registration order (the earlier-registered collider's object hears first).
  void step();
  std::size_t collider_count() const { return entries_.size(); }

 private:
  friend class Collider;
  struct Entry {
    Ref<Collider> collider;
    std::uint64_t serial;
  };
  // (lower serial, higher serial) of two registered colliders.
  struct PairKey {
    std::uint64_t first;
    std::uint64_t second;
    friend auto operator<=>(const PairKey&, const PairKey&) = default;
  };
  struct Contact;
  // Each registration gets a fresh serial, so a collider switched off and on counts as new.
  void add(Collider& collider);
  void remove(Collider& collider);

  std::vector<Entry> entries_;     // ascending serial
  std::vector<PairKey> touching_;  // overlapping at the previous step, ascending
  std::uint64_t next_serial_ = 1;
};

}  // namespace engine

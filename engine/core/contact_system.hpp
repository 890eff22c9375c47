#pragma once
// Reports each start of an overlap between two colliders once, to every component of both
// objects: on_trigger_enter when either collider is a trigger, otherwise on_collision_enter.
// Staying and leaving are silent. Colliders on the same object never touch each other.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/box_columns.hpp"
#include "engine/core/collider.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/object.hpp"

namespace engine {

class GameObject;
class Transform;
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
  friend class Transform;
  // A root's world changes only by its own pose or by its getting a parent, and a root that
  // carries colliders calls this then: colliders on roots that stand still (gates) are not even
  // looked at from step to step.
  void root_moved() { watch_stale_ = true; }
  // A registered collider and its world shape as of the stamps beside it: a collider that has
  // not moved since the previous step (a gate) is not measured again.
  struct Entry {
    Collider* collider = nullptr;  // removed here before the collider goes
    const GameObject* object = nullptr;
    const Transform* transform = nullptr;
    std::uint64_t serial = 0;
    std::uint32_t world_version = 0;
    std::uint32_t shape_revision = 0;
    bool measured = false;
    bool moved = false;  // measured again at this step, or new
    bool finite = false;
    Aabb box{};
    ColliderShape shape;
  };
  // (lower serial, higher serial) of two registered colliders.
  struct PairKey {
    std::uint64_t first;
    std::uint64_t second;
    friend auto operator<=>(const PairKey&, const PairKey&) = default;
  };
  struct Contact {
    PairKey key;
    Ref<Collider> first;
    Ref<Collider> second;
    bool trigger;
  };
  // Each registration gets a fresh serial, so a collider switched off and on counts as new.
  void add(Collider& collider);
  void remove(Collider& collider);
  // One entry in the sweep's order: its key along the axis (+inf for a shape left out) and serial.
  struct SweepKey {
    float min;
    std::uint32_t entry;
    std::uint64_t serial;
  };
  void measure(Entry& entry);
  // Each entry that may have moved is measured again if it did, and listed in moved_.
  void measure_moved();
  void check(Entry& entry, bool reshaped);
  void watch();
  void sort_sweep_order();
  // For two whose AABBs overlap: the narrow phase, and into found_ if they touch.
  void add_if_touching(const Entry& a, const Entry& b);
  // Every overlapping pair into found_, by the sweep.
  void sweep_all();
  // The pairs with a collider in moved_ into found_; those of touching_ without one into kept_.
  void test_moved();
  void keep_unmoved_pairs();

  std::vector<Entry> entries_;       // ascending serial
  BoxColumns boxes_;                 // entries_' boxes by index; empty for a shape left out
  std::vector<SweepKey> order_;      // by AABB min along the sweep axis, then serial
  bool order_stale_ = true;          // entries_ changed since order_ was built
  int axis_ = 0;
  int steps_on_axis_ = 0;
  std::vector<PairKey> touching_;       // overlapping at the previous step, ascending
  std::vector<std::uint64_t> changed_;  // serials moved or gone since the previous step
  std::vector<std::uint32_t> moved_;    // entries_ measured at this step, ascending
  // As of the last check of every entry, those under a parent: they are checked at every step.
  std::vector<std::uint32_t> child_entries_;  // ascending
  bool watch_stale_ = true;                   // colliders came or went, or a root carrying one moved
  bool reshaped_ = false;               // a registered collider's shape setter ran since the previous step
  std::vector<Contact> found_;          // this step's overlapping pairs, scratch
  std::vector<PairKey> kept_;           // scratch
  std::uint64_t next_serial_ = 1;
};

}  // namespace engine

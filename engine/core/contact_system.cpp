// Contact system
//
// Needs: the game has a few dozen colliders (oriented boxes and spheres) and asks only "when did
// these two start touching"; stays and exits are never reported. Handlers run game code that may
// destroy objects, switch colliders off or create new ones, and replays must be identical.
//
// Algorithm, once per fixed step:
//  1. Every registered collider's world shape and its AABB, from the transforms as they are now.
//  2. Broad phase: sort by AABB min along the axis where the boxes spread most (a track runs
//     along z, so x would pair nearly everything), sweep forward while the next min is within
//     the current max, keep pairs whose AABBs overlap and whose colliders sit on different objects.
//  3. Narrow phase: the oriented tests from geometry (box-box by separating axes, sphere-box,
//     sphere-sphere).
//  4. Overlapping pairs, keyed by (lower serial, higher serial) and sorted, are compared with the
//     previous step's sorted list; the ones missing there are new contacts, kept in key order.
//  5. Dispatch from that local array. Before each component call both colliders must still be
//     alive; each object's component list is copied as handles first.
//
// Data: `entries_` holds (handle, serial) per registered collider in registration order; a
// serial is never reused, so a collider switched off and on, or an object deactivated and
// reactivated, meets its old partners as new ones. `touching_` holds the previous step's pair
// keys, so it never outlives the colliders it mentions by more than one step.
#include "engine/core/contact_system.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include "engine/core/collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/geometry.hpp"

namespace engine {
namespace {

struct Proxy {
  Aabb box;
  ColliderShape shape;
  Collider* collider;
  const GameObject* object;
  std::uint64_t serial;
};

struct ShapeOverlap {
  bool operator()(const Obb& a, const Obb& b) const { return overlaps(a, b); }
  bool operator()(const Obb& a, const Sphere& b) const { return overlaps(b, a); }
  bool operator()(const Sphere& a, const Obb& b) const { return overlaps(a, b); }
  bool operator()(const Sphere& a, const Sphere& b) const { return overlaps(a, b); }
};

Aabb bounds_of(const ColliderShape& shape) {
  return std::visit([](const auto& s) { return bounds(s); }, shape);
}

bool is_finite(const Aabb& box) {
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(box.min[i]) || !std::isfinite(box.max[i])) return false;
  return true;
}

int widest_spread_axis(const std::vector<Proxy>& proxies) {
  Vec3 sum(0.0f), sum_sq(0.0f);
  for (const Proxy& p : proxies) {
    const Vec3 c = 0.5f * (p.box.min + p.box.max);
    sum += c;
    sum_sq += c * c;
  }
  const float n = static_cast<float>(std::max<std::size_t>(proxies.size(), 1));
  const Vec3 variance = sum_sq / n - (sum / n) * (sum / n);
  return variance.x >= variance.y && variance.x >= variance.z ? 0 : variance.y >= variance.z ? 1 : 2;
}

void deliver(const Ref<Collider>& self, const Ref<Collider>& other, bool trigger) {
  Collider* receiver = self.get();
  if (!receiver || !other) return;
  const auto& components = receiver->game_object().components();
  std::vector<Ref<Component>> targets;
  targets.reserve(components.size());
  for (const auto& c : components) targets.emplace_back(c.get());
  for (const Ref<Component>& target : targets) {
    if (!self || !other) return;
    Component* c = target.get();
    if (!c) continue;
    if (trigger)
      c->on_trigger_enter(*other);
    else
      c->on_collision_enter(*other);
  }
}

}  // namespace

struct ContactSystem::Contact {
  PairKey key;
  Ref<Collider> first;
  Ref<Collider> second;
  bool trigger;
};

ContactSystem::ContactSystem(World& /*world*/) {}

void ContactSystem::add(Collider& collider) {
  if (collider.contact_serial_ != 0) return;
  collider.contact_serial_ = next_serial_++;
  entries_.push_back({Ref<Collider>(collider), collider.contact_serial_});
}

void ContactSystem::remove(Collider& collider) {
  const std::uint64_t serial = std::exchange(collider.contact_serial_, 0);
  if (serial == 0) return;
  auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                             [](const Entry& e, std::uint64_t s) { return e.serial < s; });
  if (it != entries_.end() && it->serial == serial) entries_.erase(it);
}

void ContactSystem::step() {
  std::vector<Proxy> proxies;
  proxies.reserve(entries_.size());
  for (const Entry& e : entries_) {
    Collider* c = e.collider.get();
    if (!c) continue;
    ColliderShape shape = c->world_shape();
    const Aabb box = bounds_of(shape);
    // A NaN key would break the sort's ordering, and such a shape cannot touch anything.
    if (!is_finite(box)) continue;
    proxies.push_back({box, std::move(shape), c, &c->game_object(), e.serial});
  }
  const int axis = widest_spread_axis(proxies);
  std::sort(proxies.begin(), proxies.end(), [axis](const Proxy& a, const Proxy& b) {
    return a.box.min[axis] != b.box.min[axis] ? a.box.min[axis] < b.box.min[axis] : a.serial < b.serial;
  });

  std::vector<Contact> contacts;
  for (std::size_t i = 0; i < proxies.size(); ++i) {
    for (std::size_t j = i + 1; j < proxies.size() && proxies[j].box.min[axis] <= proxies[i].box.max[axis]; ++j) {
      const Proxy* a = &proxies[i];
      const Proxy* b = &proxies[j];
      if (a->object == b->object || !overlaps(a->box, b->box)) continue;
      if (b->serial < a->serial) std::swap(a, b);
      if (!std::visit(ShapeOverlap{}, a->shape, b->shape)) continue;
      contacts.push_back(
          {{a->serial, b->serial}, a->collider, b->collider, a->collider->is_trigger() || b->collider->is_trigger()});
    }
  }
  std::sort(contacts.begin(), contacts.end(), [](const Contact& a, const Contact& b) { return a.key < b.key; });
  std::vector<PairKey> now;
  now.reserve(contacts.size());
  for (const Contact& c : contacts) now.push_back(c.key);
  std::erase_if(contacts,
                [&](const Contact& c) { return std::binary_search(touching_.begin(), touching_.end(), c.key); });
  touching_ = std::move(now);

  // Handlers may register or unregister colliders; only the local array is walked from here.
  for (const Contact& c : contacts) {
    deliver(c.first, c.second, c.trigger);
    deliver(c.second, c.first, c.trigger);
  }
}

}  // namespace engine

// Contact system
//
// Needs: the game has a few dozen colliders (oriented boxes and spheres) and asks only "when did
// these two start touching"; stays and exits are never reported. Handlers run game code that may
// destroy objects, switch colliders off or create new ones, and replays must be identical.
//
// Algorithm, once per fixed step:
//  1. Every registered collider's world shape and its AABB, from the transforms as they are now.
//     A collider whose transform's world stamp and shape parameters are what they were at its
//     last measure keeps that shape: most colliders (gates, enemies, podiums) never move. One
//     on a root is not even looked at until the root says it moved (its pose or parent changed)
//     or a shape setter ran; one under a parent is looked at every step.
//  2. Broad phase. Two colliders that both kept their shapes touch exactly as they did, so while
//     few moved (or came) only the pairs with one of those are tested, each against every
//     other's box, four at a time from columns of them, and the previous step's other pairs
//     carry over. Otherwise all are swept: ordered by
//     AABB min along the axis where the boxes spread most (a track runs along z, so x would pair
//     nearly everything), forward while the next min is within the current max, keeping pairs
//     whose AABBs overlap and whose colliders sit on different objects. The sweep's order is
//     kept from sweep to sweep and mended by insertion, which costs one pass when little moved.
//  3. Narrow phase: the oriented tests from geometry (box-box by separating axes, sphere-box,
//     sphere-sphere), given the lower serial first on either path.
//  4. Overlapping pairs, keyed by (lower serial, higher serial) and sorted, are compared with the
//     previous step's sorted list; the ones missing there are new contacts, kept in key order.
//  5. Dispatch from the step's own array. Before each component call both colliders must still
//     be alive; each object's component list is copied as handles first.
//
// Data: `entries_` holds one entry per registered collider in registration order, with its last
// measured shape; a serial is never reused, so a collider switched off and on, or an object
// deactivated and reactivated, meets its old partners as new ones. A collider leaves `entries_`
// on disable and on destruction, so the raw pointers there never dangle, and its serial goes to
// `changed_`, so no pair of it carries over. `order_` holds each entry's index with its sweep
// key and is rebuilt whenever a collider comes or goes. `touching_` holds the previous step's
// pair keys, so it never outlives the colliders it mentions by more than one step.
//
// Must not lose: a collider's shape is measured again whenever its transform's world version or
// its own shape revision moved on (every shape setter bumps the latter), and the pairs found do
// not depend on the path, the axis or the order's history, only on the shapes.
#include "engine/core/contact_system.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <variant>

#include "engine/core/collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/transform.hpp"

namespace engine {
namespace {

// How many steps the sweep keeps its axis before measuring the spread again.
constexpr int k_steps_per_axis = 32;
// While at most one collider in this many moved, each of those is tested against every other
// instead of sweeping them all: a swarm's core passing still gates.
constexpr std::size_t k_moved_share = 8;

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

template <class Entries>
int widest_spread_axis(const Entries& entries) {
  Vec3 sum(0.0f), sum_sq(0.0f);
  std::size_t n = 0;
  for (const auto& e : entries) {
    if (!e.finite) continue;
    const Vec3 c = 0.5f * (e.box.min + e.box.max);
    sum += c;
    sum_sq += c * c;
    ++n;
  }
  const float count = static_cast<float>(std::max<std::size_t>(n, 1));
  const Vec3 variance = sum_sq / count - (sum / count) * (sum / count);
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

ContactSystem::ContactSystem(World& /*world*/) {}

void ContactSystem::add(Collider& collider) {
  if (collider.contact_serial_ != 0) return;
  collider.contact_serial_ = next_serial_++;
  Entry& entry = entries_.emplace_back();
  boxes_.push_empty();
  watch_stale_ = true;
  entry.collider = &collider;
  entry.object = &collider.game_object();
  entry.transform = &collider.transform();
  ++collider.transform().colliders_;
  entry.serial = collider.contact_serial_;
  order_stale_ = true;
}

void ContactSystem::remove(Collider& collider) {
  const std::uint64_t serial = std::exchange(collider.contact_serial_, 0);
  if (serial == 0) return;
  auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                             [](const Entry& e, std::uint64_t s) { return e.serial < s; });
  if (it != entries_.end() && it->serial == serial) {
    --collider.transform().colliders_;
    boxes_.erase(static_cast<std::size_t>(it - entries_.begin()));
    entries_.erase(it);
    changed_.push_back(serial);
    order_stale_ = true;
    watch_stale_ = true;
  }
}

void ContactSystem::measure(Entry& e) {
  e.shape = e.collider->world_shape();
  e.box = bounds_of(e.shape);
  // A NaN key would break the order, and such a shape cannot touch anything.
  e.finite = is_finite(e.box);
  const auto index = static_cast<std::size_t>(&e - entries_.data());
  if (e.finite)
    boxes_.set(index, e.box);
  else
    boxes_.set_empty(index);
  e.shape_revision = e.collider->shape_revision_;
  e.measured = true;
}

void ContactSystem::sort_sweep_order() {
  // The axis only decides how much the sweep pairs up, never what it finds: it is chosen again
  // when colliders come or go, or after a while.
  if (order_stale_ || ++steps_on_axis_ >= k_steps_per_axis) {
    axis_ = widest_spread_axis(entries_);
    steps_on_axis_ = 0;
  }
  if (order_stale_) {
    order_.resize(entries_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i].entry = static_cast<std::uint32_t>(i);
    order_stale_ = false;
  }
  for (SweepKey& k : order_) {
    const Entry& e = entries_[k.entry];
    k.min = e.finite ? e.box.min[axis_] : std::numeric_limits<float>::infinity();
    k.serial = e.serial;
  }
  auto before = [](const SweepKey& a, const SweepKey& b) {
    return a.min != b.min ? a.min < b.min : a.serial < b.serial;
  };
  for (std::size_t i = 1; i < order_.size(); ++i) {
    const SweepKey moving = order_[i];
    std::size_t j = i;
    for (; j > 0 && before(moving, order_[j - 1]); --j) order_[j] = order_[j - 1];
    order_[j] = moving;
  }
}

void ContactSystem::add_if_touching(const Entry& first, const Entry& second) {
  const Entry* a = &first;
  const Entry* b = &second;
  if (a->object == b->object) return;
  // The narrow tests see the lower serial first whichever path found the pair.
  if (b->serial < a->serial) std::swap(a, b);
  if (!std::visit(ShapeOverlap{}, a->shape, b->shape)) return;
  found_.push_back({{a->serial, b->serial},
                    Ref<Collider>(a->collider),
                    Ref<Collider>(b->collider),
                    a->collider->is_trigger() || b->collider->is_trigger()});
}

void ContactSystem::sweep_all() {
  sort_sweep_order();
  const int axis = axis_;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const Entry& first = entries_[order_[i].entry];
    if (!first.finite) break;
    const float reach = first.box.max[axis];
    for (std::size_t j = i + 1; j < order_.size() && order_[j].min <= reach; ++j) {
      const Entry& second = entries_[order_[j].entry];
      if (overlaps(first.box, second.box)) add_if_touching(first, second);
    }
  }
}

void ContactSystem::test_moved() {
  for (const std::size_t i : moved_) {
    const Entry& a = entries_[i];
    if (!a.finite) continue;
    boxes_.each_overlapping(a.box, [&](std::size_t j) {
      const Entry& b = entries_[j];
      // Two that both moved are tested once, from the later one.
      if (j != i && !(b.moved && j > i)) add_if_touching(a, b);
    });
  }
}

void ContactSystem::keep_unmoved_pairs() {
  std::sort(changed_.begin(), changed_.end());
  auto changed = [this](std::uint64_t serial) { return std::binary_search(changed_.begin(), changed_.end(), serial); };
  for (const PairKey& key : touching_)
    if (!changed(key.first) && !changed(key.second)) kept_.push_back(key);
}

void ContactSystem::check(Entry& e, bool reshaped) {
  const std::uint32_t version = e.transform->world_version();
  if (e.measured && version == e.world_version && !(reshaped && e.collider->shape_revision_ != e.shape_revision))
    return;
  e.moved = true;
  e.world_version = version;
  measure(e);
  changed_.push_back(e.serial);
  moved_.push_back(static_cast<std::uint32_t>(&e - entries_.data()));
}

void ContactSystem::measure_moved() {
  moved_.clear();
  // Only when a shape setter ran are the colliders themselves read.
  const bool reshaped = std::exchange(reshaped_, false);
  if (reshaped || std::exchange(watch_stale_, false)) {
    for (Entry& e : entries_) check(e, reshaped);
    watch();
  } else {
    for (const std::uint32_t i : child_entries_) check(entries_[i], false);
  }
}

void ContactSystem::watch() {
  child_entries_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].transform->parent()) child_entries_.push_back(static_cast<std::uint32_t>(i));
}

void ContactSystem::step() {
  measure_moved();
  // Two shapes that are what they were touch as they did: with few moved, only pairs with one
  // of those are tested, and the others' pairs carry over.
  kept_.clear();
  if (moved_.size() * k_moved_share <= entries_.size()) {
    test_moved();
    keep_unmoved_pairs();
  } else {
    sweep_all();
  }
  for (const std::uint32_t i : moved_) entries_[i].moved = false;
  changed_.clear();

  std::sort(found_.begin(), found_.end(), [](const Contact& a, const Contact& b) { return a.key < b.key; });
  // A found pair has a moved collider, so it is never among the kept ones.
  const auto kept_end = static_cast<std::ptrdiff_t>(kept_.size());
  for (const Contact& c : found_) kept_.push_back(c.key);
  std::inplace_merge(kept_.begin(), kept_.begin() + kept_end, kept_.end());
  std::erase_if(found_,
                [&](const Contact& c) { return std::binary_search(touching_.begin(), touching_.end(), c.key); });
  touching_.swap(kept_);

  // Handlers may register or unregister colliders; only the taken list is walked from here.
  std::vector<Contact> started = std::exchange(found_, {});
  for (const Contact& c : started) {
    deliver(c.first, c.second, c.trigger);
    deliver(c.second, c.first, c.trigger);
  }
  started.clear();
  found_ = std::move(started);
}

}  // namespace engine

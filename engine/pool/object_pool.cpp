/*
 * Keeps track of the instances each template has produced and recycles those given back. members_
 * maps an object's id to its pool name, its kind and whether it is free, while each kind holds a
 * stack of weak refs to its free instances. take() pops that stack through reuse() and builds a
 * new instance only when nothing usable is left; give_back() pushes onto it and parks the object
 * under the container. Members point straight into pools_, which works because std::map nodes stay
 * put and nothing here erases a pool or a kind.
 */
#include "engine/pool/object_pool.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/pool/pool_item.hpp"

namespace engine {
namespace {

constexpr const char* k_container_name = "ObjectPool";
// Moving a stored object onto this active-scene root and off again makes it a root of the
// active scene instead of the persistent one the container lives in.
constexpr std::size_t k_first_sweep = 256;

// The pool's stored name and the kind, or nulls.
template <class Pools>
auto find_kind(Pools& pools, std::string_view pool_name, std::string_view template_name) {
  using KindPtr = decltype(&pools.begin()->second.kinds.begin()->second);
  const auto pool = pools.find(pool_name);
  if (pool == pools.end()) return std::pair<const std::string*, KindPtr>{nullptr, nullptr};
  const auto kind = pool->second.kinds.find(template_name);
  if (kind == pool->second.kinds.end()) return std::pair<const std::string*, KindPtr>{nullptr, nullptr};
  return std::pair<const std::string*, KindPtr>{&pool->first, &kind->second};
}

}  // namespace

ObjectPool::ObjectPool(World& world) : world_(world), sweep_at_(k_first_sweep) {}

// Slot in the high half, generation in the low: slot 3, generation 2 becomes 0x300000002.
// forget_dead_members() unpacks it the same way.
std::uint64_t ObjectPool::key(const GameObject& object) {
  return (std::uint64_t{object.id().slot} << 32) | object.id().generation;
}

void ObjectPool::add_template(std::string_view pool_name, std::string template_name, Template build) {
  auto pool = pools_.find(pool_name);
  if (pool == pools_.end()) pool = pools_.emplace(std::string(pool_name), Pool{}).first;
  // Only the builder is replaced. The kind's free list stays, so instances from the earlier
  // builder are still handed out first.
  pool->second.kinds[std::move(template_name)].build = std::move(build);
}

bool ObjectPool::has_template(std::string_view pool_name, std::string_view template_name) const {
  return find_kind(pools_, pool_name, template_name).second != nullptr;
}

Result<GameObject&> ObjectPool::take(std::string_view pool_name, std::string_view template_name, Transform* parent) {
  const auto [pool_key, kind] = find_kind(pools_, pool_name, template_name);
  if (!kind) {
    std::string message = "take: no template \"" + std::string(template_name) + "\" in pool \"" +
                          std::string(pool_name) + "\"";
    log_error(message);
    return Error{std::move(message)};
  }
  if (GameObject* object = reuse(*kind)) {
    // Still inactive while it moves, so it wakes once, already in place.
    Transform& t = object->transform();
    if (parent) {
      t.set_parent(parent, false);
    } else {
      world_.move_to_active_scene(*object);
    }
    // Marked as taken before activation, so code that runs on waking can already give the object
    // back.
    members_.find(key(*object))->second.free = false;
    object->set_active(true);
    return *object;
  }
  // A copy, so the builder stays alive if building an object replaces this very template.
  const Template build = kind->build;
  GameObject& object = world_.instantiate(build, parent);
  // Entered before activation for the same reason as in the reuse path.
  members_[key(object)] = Member{pool_key, kind, false};
  object.set_active(true);
  if (members_.size() >= sweep_at_) forget_dead_members();
  return object;
}

GameObject* ObjectPool::reuse(Kind& kind) {
  // The latest object given back is reused first. Refs whose object has died are dropped on the
  // way; their member entries wait for the sweep.
  while (!kind.free.empty()) {
    const Ref<GameObject> ref = kind.free.back();
    kind.free.pop_back();
    GameObject* object = ref.get();
    if (!object) continue;
    // Given back after a destroy was asked for: it dies at the end of the frame.
    if (object->destroy_pending()) {
      // Forgetting it here means a later give_back() of this dying object is refused.
      members_.erase(key(*object));
      continue;
    }
    return object;
  }
  return nullptr;
}

bool ObjectPool::give_back(GameObject& object) {
  const auto it = members_.find(key(object));
  if (it == members_.end()) {
    log_error("give_back: \"" + object.name() + "\" did not come from a pool");
    return false;
  }
  if (it->second.free) {
    log_debug("give_back: \"" + object.name() + "\" is already back");
    return false;
  }
  // Refers to the key in pools_, not to the member entry, so it stays valid for the callbacks even
  // if that entry is erased.
  const std::string& pool_name = *it->second.pool_name;
  // Set before any callback runs, so a nested give_back() of the same object is turned away.
  it->second.free = true;
  it->second.kind->free.push_back(object);

  // Inactive before it moves, so leaving an inactive parent wakes nothing on the way.
  Ref<GameObject> ref(object);
  object.set_active(false);
  // Deactivating can run code that destroys the object, so the weak ref is checked before it is
  // touched again.
  if (!ref) return true;
  object.transform().set_parent(&ensure_container().transform(), true);
  // Handles: a callback may destroy components, or take and give back objects itself.
  std::vector<Ref<Component>> items;
  for (Component* c : object.get_components_in_children<Component>(true))
    if (dynamic_cast<PoolItem*>(c)) items.emplace_back(c);
  for (const Ref<Component>& item : items)
    if (Component* live = item.get()) dynamic_cast<PoolItem*>(live)->on_give_back(pool_name);
  return true;
}

bool ObjectPool::is_pooled(const GameObject& object) const { return members_.contains(key(object)); }

int ObjectPool::free_count(std::string_view pool_name, std::string_view template_name) const {
  const auto kind = find_kind(pools_, pool_name, template_name).second;
  if (!kind) return 0;
  return static_cast<int>(std::count_if(kind->free.begin(), kind->free.end(), [](const Ref<GameObject>& r) {
    // The free list can still hold dead or dying objects, which reuse() would skip, so they are
    // not counted.
    return r && !r->destroy_pending();
  }));
}

GameObject& ObjectPool::ensure_container() {
  // Made on first need, and made again if something destroyed the earlier one.
  if (GameObject* c = container_.get()) return *c;
  GameObject& c = world_.create_object(k_container_name);
  world_.dont_destroy_on_load(c);
  container_ = c;
  return c;
}

void ObjectPool::forget_dead_members() {
  const HandleTable& handles = world_.handles();
  std::erase_if(members_, [&](const auto& entry) {
    return handles.lookup(static_cast<std::uint32_t>(entry.first >> 32), static_cast<std::uint32_t>(entry.first)) ==
           nullptr;
  });
  // Doubling keeps sweeps rare as the pool grows: 300 survivors put the next sweep at 600 members,
  // and 100 survivors leave it at 256.
  sweep_at_ = std::max(k_first_sweep, members_.size() * 2);
}

}  // namespace engine

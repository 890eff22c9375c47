#pragma once
// Named pools of template instances. take() hands out an active instance, reusing one given
// back when there is one; give_back() takes it out of its parent at once, calls every PoolItem
// in its tree, and keeps it inactive under a container object that survives scene loads.
//
// The pool never resets a transform: the PoolItem callbacks decide the state a reused object
// comes back in. Stored objects sit under an identity container and keep their world pose
// through give-back and take, so what a callback sets (say world position 0 and local scale 1)
// is what the next taker gets: as a root, that pose; under a parent given to take(), the same
// local values, exactly like a fresh instance of the template under that parent.
//
// Handles are weak: an instance destroyed by anyone else simply drops out of the pool.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/core/result.hpp"

namespace engine {

class ObjectPool {
 public:
  explicit ObjectPool(World& world);

  // Creates the pool on first use; a second add under the same name replaces the builder for
  // instances made from then on.
  void add_template(std::string_view pool_name, std::string template_name, Template build);
  bool has_template(std::string_view pool_name, std::string_view template_name) const;

  // A root of the active scene, or a child of `parent`. An unknown pool or template name is
  // logged and returned as an error; nothing is created then.
  Result<GameObject&> take(std::string_view pool_name, std::string_view template_name, Transform* parent = nullptr);
  // False, and nothing happens, for an object no pool handed out or one already given back.
  bool give_back(GameObject& object);

  bool is_pooled(const GameObject& object) const;
  // Given-back instances of the template still waiting for reuse.
  int free_count(std::string_view pool_name, std::string_view template_name) const;
  // Where given-back objects wait; null until the first give-back.
  GameObject* container() const { return container_.get(); }

 private:
  struct Kind {
    Template build;
    std::vector<Ref<GameObject>> free;
  };
  struct Pool {
    std::map<std::string, Kind, std::less<>> kinds;
  };
  struct Member {
    const std::string* pool_name;
    Kind* kind;
    bool free;
  };

  static std::uint64_t key(const GameObject& object);
  GameObject& ensure_container();
  GameObject* reuse(Kind& kind);
  void forget_dead_members();

  World& world_;
  std::map<std::string, Pool, std::less<>> pools_;
  std::unordered_map<std::uint64_t, Member> members_;
  std::size_t sweep_at_;
  Ref<GameObject> container_;
};

}  // namespace engine

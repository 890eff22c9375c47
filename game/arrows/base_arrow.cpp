#include "game/arrows/base_arrow.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/pool/object_pool.hpp"

namespace ZandrelSkyvane {

void BaseArrow::detach_and_give_back() {
  auto* pool = world().services().find<engine::ObjectPool>();
  // Already back: detaching would pull it out of the pool's store into the scene.
  if (pool && pool->container() && transform().parent() == &pool->container()->transform()) return;
  transform().set_parent(nullptr);
  if (pool && pool->give_back(game_object())) return;
  if (!pool) engine::log_error("destroy_self: no object pool for \"" + game_object().name() + "\"");
  // No pool will take it again (the pool has said why): do not leave a stray arrow in the scene.
  world().destroy(game_object());
}

}  // namespace ZandrelSkyvane

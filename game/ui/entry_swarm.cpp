/*
 * Hangs one arrow model per ring place under this object's transform at start, then each frame
 * moves only that parent, so the whole group bobs as one.
 */
#include "game/ui/entry_swarm.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "game/arrows/game_pool_item_type.hpp"
#include "game/look/look.hpp"
#include "game/state/holder.hpp"
#include "game/swarm/arrow_formation.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr float k_bob_height = 0.12f;
constexpr float k_bob_per_second = 1.4f;  // radians

}  // namespace

void EntrySwarm::start() {
  const Holder* holder = Holder::instance(world());
  const auto skin = static_cast<GamePoolItemType>(holder ? holder->player_data.choice_arrow : 0);
  const std::string model(game_pool_item_swarm_model(skin));
  // With no model nothing is made and placed_ stays false, so update leaves the transform alone.
  if (model.empty()) return;
  const std::vector<std::int32_t> rings = make_ring_capacities();
  for (std::int32_t i = 0; i < arrows; ++i) {
    engine::GameObject& arrow = world().create_object("arrow", &transform());
    arrow.transform().set_local_position(ring_position(rings, i, spacing));
    add_model(arrow, model);
  }
  placed_ = true;
}

void EntrySwarm::update() {
  if (!placed_) return;
  const engine::Vec3 at = transform().local_position();
  const auto phase = static_cast<float>(world().time().time) * k_bob_per_second;
  // Worked out from hover, not from the last height, so the bob can't drift: by default y runs
  // between 1.38 and 1.62, one cycle taking about 4.5 s.
  transform().set_local_position({at.x, hover + k_bob_height * std::sin(phase), at.z});
}

}  // namespace ZandrelSkyvane

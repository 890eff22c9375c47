#pragma once
// The entry screen's backdrop behind the title: the game's own world as a run opens on it, the
// road winding away over clouds and the sea with the player's swarm hovering at its start and enemies
// waiting down it, seen from a little behind and above the swarm.

namespace engine {
class World;
}

namespace ZandrelSkyvane {

struct SwarmConfig;

void build_entry_backdrop(engine::World& world, const SwarmConfig& swarm);

}  // namespace ZandrelSkyvane

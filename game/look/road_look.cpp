/*
 * Builds the road's mesh from the sampled track, hands it to the world's render assets and draws
 * it with the ground material. The component keeps the mesh id so that its destruction releases
 * that same mesh.
 */
#include "game/look/road_look.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/view/mesh_renderer.hpp"
#include "engine/view/view_system.hpp"
#include "game/look/look.hpp"

namespace ZandrelSkyvane {

void RoadLook::on_destroy() { world().view().assets().meshes.release(mesh); }

RoadLook& add_road_look(engine::GameObject& road, const std::vector<engine::Vec3>& track,
                        const RibbonShape& shape) {
  engine::World& world = road.world();
  auto& look = road.add_component<RoadLook>();
  look.mesh = world.view().assets().meshes.add(road_ribbon(track, shape));
  road.add_component<engine::MeshRenderer>(look.mesh, look_material(world, LookMaterial::ground));
  return look;
}

}  // namespace ZandrelSkyvane

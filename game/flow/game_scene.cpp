#include "game/flow/game_scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/flow/game_controller.hpp"

namespace ZandrelSkyvane {

void build_game_scene(engine::World& world) {
  engine::GameObject& controller = world.create_object("GameController");
  controller.add_component<GameController>();
}

}  // namespace ZandrelSkyvane

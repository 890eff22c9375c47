/*
 * Assembles the game scene: the controller with its swarm, the HUD with the result screens and
 * coin animation attached to it, and a sun. The HUD is built before the parts that take it as an
 * argument, and listens to the controller once both exist.
 */
#include "game/flow/game_scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/view/light.hpp"
#include "game/flow/game_config.hpp"
#include "game/flow/game_controller.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/swarm/swarm_builder.hpp"
#include "game/ui/coin_animation_builder.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/hud_builder.hpp"
#include "game/ui/result_screens_builder.hpp"

namespace ZandrelSkyvane {
namespace {

// Warm, from above and in front of what faces the swarm, with a cool ambient so shaded sides
// stay coloured.
constexpr engine::Vec3 k_sun_angles{50.0f, 20.0f, 0.0f};
constexpr engine::Vec3 k_sun_colour{0.78f, 0.74f, 0.66f};
constexpr engine::Vec3 k_sky_ambient{0.42f, 0.47f, 0.58f};

void build_sun(engine::World& world) {
  engine::GameObject& sun = world.create_object("Directional Light");
  sun.transform().set_local_euler_angles(k_sun_angles);
  auto& light = sun.add_component<engine::Light>();
  light.set_color(k_sun_colour);
  light.set_ambient(k_sky_ambient);
}

}  // namespace

void build_game_scene(engine::World& world, const GameConfig& config) {
  engine::GameObject& controller = world.create_object("GameController");
  auto& game = controller.add_component<GameController>();
  // Must be set before the controller's start runs, which hooks into the swarm and lays it out on
  // the first map.
  game.arrow_papa = build_swarm(world, config.swarm);
  GameUIController& hud = build_hud(world, config.ui);
  build_result_screens(world, hud, config.ui);
  build_coin_animation(world, hud, config.ui);
  // Connects the HUD to the controller last, when its screens are in place.
  hud.listen_to(game);
  build_sun(world);
}

}  // namespace ZandrelSkyvane

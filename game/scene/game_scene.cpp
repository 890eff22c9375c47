/*
 * Builds the play scene: the game controller, the swarm it steers the game with, the HUD, the
 * screens and buttons tied to that HUD, and the sun. The order matters in two places: the
 * controller's arrow_papa must be set before its upgrade effect is assigned through it, and the
 * HUD must exist before the builders that take it.
 */
#include "game/scene/game_scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/view/view_system.hpp"
#include "game/build/swarm_builder.hpp"
#include "game/flow/game_controller.hpp"
#include "game/look/look.hpp"
#include "game/scene/game_config.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/ui/coin_animation_builder.hpp"
#include "game/ui/dev_panel_builder.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/hud_builder.hpp"
#include "game/ui/result_screens_builder.hpp"
#include "game/ui/set_layer_builder.hpp"
#include "game/ui/shop_layer_builder.hpp"
#include "game/ui/ui_templates.hpp"
#include "game/ui/upgrade_buttons_builder.hpp"

namespace ZandrelSkyvane {
namespace {

// Below the HUD's counters, above where a phone's banner goes, off the rounded corners.
constexpr engine::ScreenMargins k_kept_margins{0.04f, 0.11f, 0.04f, 0.09f};

}  // namespace

void build_game_scene(engine::World& world, const GameConfig& config) {
  engine::GameObject& controller = world.create_object("GameController");
  auto& game = controller.add_component<GameController>();
  game.arrow_papa = build_swarm(world, config.swarm);
  game.arrow_papa->upgrade_particle = k_upgrade_effect_path;
  GameUIController& hud = build_hud(world, config.ui);
  // Only the path is handed over.
  hud.tips = k_tips_path;
  build_upgrade_buttons(world, hud, config.ui);
  build_set_layer(world, hud, config.ui, config.is_oppo);
  build_shop_layer(world, hud, config.ui);
  build_result_screens(world, hud, config.ui);
  build_coin_animation(world, hud, config.ui);
  build_dev_panel(world, hud, config.ui);
  add_sun(world);
  // Set on the world's view rather than on an object of this scene, so it is not removed along
  // with one.
  world.view().set_kept_margins(k_kept_margins);
}

}  // namespace ZandrelSkyvane

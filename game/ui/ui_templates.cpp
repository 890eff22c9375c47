/*
 * Registers three templates with the resources: a burst of sparkles at the swarm, a tip pop-up and
 * an about box. Each is a function that builds a fresh object in the world it is given and returns
 * its root. The builders put the objects together, the two pop-ups with the ui_layout helpers,
 * then add a component such as TipsHelper or AboutCo to the root. Texts are fixed at registration,
 * while the swarm's position is read each time the effect is made.
 */
#include "game/ui/ui_templates.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/game_controller.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/ui/about_co.hpp"
#include "game/ui/panel_frame.hpp"
#include "game/ui/tips_helper.hpp"
#include "game/ui/ui_config.hpp"
#include "game/ui/ui_layout.hpp"
#include "game/ui/ui_pictures.hpp"
#include "game/ui/upgrade_particle_helper.hpp"

namespace ZandrelSkyvane {
namespace {

using namespace ui_layout;

constexpr int k_sparkles = 48;
// Serves as both the emitter's duration and the longest particle life, so the two change together.
constexpr float k_sparkle_lifetime = 1.1f;
constexpr engine::Vec4 k_gold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr engine::Vec4 k_white_gold{1.0f, 0.98f, 0.8f, 1.0f};

constexpr Look k_tip_look{ui_pictures::k_pill, {0.12f, 0.14f, 0.25f, 0.9f}};
constexpr engine::Vec2 k_tip_size{760.0f, 130.0f};
constexpr int k_tip_font = 50;
constexpr engine::Vec4 k_white{1.0f};

constexpr FrameLook k_about_frame{{760.0f, 520.0f}, {0.0f, 170.0f}, {"ribbon", {0.62f, 0.38f, 0.92f, 1.0f}}};
constexpr engine::Vec2 k_version_position{0.0f, -10.0f};
constexpr engine::Vec2 k_version_size{600.0f, 110.0f};
constexpr int k_version_font = 72;
constexpr engine::Vec2 k_hint_position{0.0f, -160.0f};
constexpr engine::Vec2 k_hint_size{600.0f, 70.0f};
constexpr int k_hint_font = 40;
constexpr engine::Vec4 k_soft_white{1.0f, 1.0f, 1.0f, 0.7f};
constexpr float k_about_fade_in = 0.25f;

engine::ParticleSettings sparkles() {
  engine::ParticleSettings s;
  s.duration = k_sparkle_lifetime;
  s.looping = false;
  // Nothing is emitted over time: the single burst at time 0 makes all 48 sparkles.
  s.rate_over_time = 0.0f;
  s.bursts = {engine::ParticleBurst{0.0f, k_sparkles}};
  s.start_lifetime = {0.7f, k_sparkle_lifetime};
  s.start_speed = {2.0f, 4.5f};
  s.start_size = {0.18f, 0.34f};
  s.start_colour = {k_gold, k_white_gold};
  s.size_over_life_end = 0.2f;
  s.colour_over_life_end = {1.0f, 1.0f, 1.0f, 0.0f};
  s.gravity = {0.0f, -3.0f, 0.0f};
  s.shape = engine::EmitterShape::Cone;
  s.angle = 40.0f;
  s.radius = 0.6f;
  // In world space, sparkles already out keep to their own path if the effect's object moves.
  s.space = engine::SimulationSpace::World;
  return s;
}

// Where the swarm waits: the effect is made without a parent, so the template places it.
engine::Vec3 swarm_core(engine::World& world) {
  GameController* game = GameController::instance(world);
  // Each link may be missing: without a game or a swarm the effect goes to the origin, and without
  // a core it goes to the swarm's own position.
  ArrowPapaController* swarm = game ? game->arrow_papa.get() : nullptr;
  if (!swarm) return engine::Vec3{0.0f};
  return swarm->arrow_core ? swarm->arrow_core->position() : swarm->transform().position();
}

engine::GameObject& upgrade_effect(engine::World& world) {
  engine::GameObject& effect = world.create_object("UpgradeParticle");
  effect.transform().set_position(swarm_core(world));
  // The emitter's forward (+z) pitched up to +y: the sparkles rise.
  effect.transform().set_local_euler_angles({-90.0f, 0.0f, 0.0f});
  effect.add_component<engine::ParticleSystem>(sparkles());
  effect.add_component<UpgradeParticleHelper>();
  return effect;
}

engine::GameObject& tip(engine::World& world, const std::string& text) {
  engine::GameObject& root = world.create_object("tips");
  place(root, k_center, engine::Vec2{0.0f}, k_tip_size);
  paint(root, k_tip_look);
  // Lets taps through to whatever lies under the tip while it shows.
  root.add_component<engine::CanvasGroup>().set_blocks_raycasts(false);
  fill_label(world, root.transform(), text, k_tip_font, k_white);
  root.add_component<TipsHelper>();
  return root;
}

// A tap anywhere on it closes it, once its first second is over.
engine::GameObject& about_box(engine::World& world, const UiTexts& texts) {
  auto [layer, card] = panel_frame(world, "about", nullptr, k_about_frame, texts.about_title);
  // Relies on panel_frame having put a CanvasGroup on the layer.
  auto& group = *layer.get_component<engine::CanvasGroup>();
  // Starts from 0 so that the fade to 1 over 0.25 s has its full range.
  group.set_alpha(0.0f);
  group.fade(1.0f, k_about_fade_in);
  layer.add_component<engine::Button>();
  auto& about = layer.add_component<AboutCo>();
  // The label is made empty and handed to AboutCo through _verText, so its text can be set after
  // the box is built.
  about._verText = text_child(world, "version", card.transform(), k_center, k_version_position, k_version_size, "",
                              k_version_font, k_white);
  text_child(world, "hint", card.transform(), k_center, k_hint_position, k_hint_size, texts.about_hint, k_hint_font,
             k_soft_white);
  return layer;
}

}  // namespace

// The lambdas capture copies of the strings, so config may go away after this call, and later
// changes to it do not reach the templates.
void register_ui_templates(engine::Resources& resources, const UiConfig& config) {
  resources.register_template(k_upgrade_effect_path, upgrade_effect);
  resources.register_template(k_tips_path,
                              [text = config.texts.no_coins](engine::World& world) -> engine::GameObject& {
                                return tip(world, text);
                              });
  resources.register_template(k_about_path, [texts = config.texts](engine::World& world) -> engine::GameObject& {
    return about_box(world, texts);
  });
}

}  // namespace ZandrelSkyvane

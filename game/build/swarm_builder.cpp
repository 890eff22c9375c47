/*
 * Builds the game scene's swarm as two object trees: the swarm root with its core, label, shadow,
 * effect and camera, and a separate root for the wings. build_swarm runs both builders through
 * World::instantiate and hands back the controller found on the swarm root. The shadow,
 * controller, number helper and camera framing point at the core's transform, so the core is made
 * before them. Tuning values come from SwarmConfig, fixed ones from the constants below.
 */
#include "game/build/swarm_builder.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/view/camera.hpp"
#include "engine/view/text_mesh.hpp"
#include "game/look/framing_helper.hpp"
#include "game/look/look.hpp"
#include "game/look/shadow_follow_helper.hpp"
#include "game/swarm/arrow_core_check_helper.hpp"
#include "game/swarm/arrow_number_helper.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/swarm/arrow_papa_move_helper.hpp"
#include "game/swarm/arrow_papa_wing_helper.hpp"
#include "game/swarm/camera_follow_helper.hpp"
#include "game/swarm/swarm_config.hpp"

namespace ZandrelSkyvane {
namespace {

// Shared by the core and the consume effect, so the burst comes from where the core starts.
constexpr engine::Vec3 k_core_position{0.0f, 1.5f, 0.0f};
constexpr float k_label_behind_core = 0.7f;
// The contact box's depth before the core's z scale: the box is as deep as that scale.
constexpr float k_box_depth = 1.0f;
constexpr const char* k_number_text_name = "number";
constexpr const char* k_camera_tag = "MainCamera";
constexpr const char* k_left_wing_name = "left_wing";
constexpr const char* k_right_wing_name = "right_wing";
constexpr float k_number_size = 0.5f;
constexpr float k_camera_field_of_view = 60.0f;
constexpr float k_camera_near = 0.3f;
constexpr float k_camera_far = 220.0f;
// The core's lowest place in the picture (-1 its bottom edge): over the podiums the swarm stays
// in the lower third, clear of the screen's bottom strip.
constexpr float k_core_lowest_in_picture = -0.45f;
// Depths ahead of the lens, ending short of the swarm's nearest arrows (7.4 or more ahead): only
// what the swarm has passed, or is passing beside, fades.
constexpr engine::NearFade k_camera_near_fade{4.5f, 7.0f};

// Turns the config into a one-shot effect: no looping, no steady rate and no start on awake, so it
// waits until it is played. Equal ends in the start ranges leave no random spread.
engine::ParticleSettings consume_effect(const SwarmConsumeEffectConfig& c) {
  engine::ParticleSettings s;
  s.duration = c.lifetime;
  s.looping = false;
  s.play_on_awake = false;
  s.rate_over_time = 0.0f;
  s.bursts = {engine::ParticleBurst{0.0f, c.burst}};
  s.start_lifetime = {c.lifetime, c.lifetime};
  s.start_speed = {c.speed, c.speed};
  s.start_size = {c.size, c.size};
  s.size_over_life_end = 0.0f;
  s.shape = engine::EmitterShape::Sphere;
  // In world space the particles stay where they burst instead of being carried along with the
  // moving swarm.
  s.space = engine::SimulationSpace::World;
  return s;
}

engine::GameObject& build_swarm_tree(engine::World& world, const SwarmConfig& config) {
  engine::GameObject& root = world.create_object(k_swarm_name);
  root.add_component<engine::AudioSource>();

  engine::GameObject& core = world.create_object(k_arrow_core_name, &root.transform());
  core.transform().set_local_position(k_core_position);
  // Only z is scaled: with arrow_core_scale_z_axis at 3 the box below is 1 x 3 = 3 deep, while its
  // width and height stay one arrow spacing.
  core.transform().set_local_scale({1.0f, 1.0f, config.arrow_core_scale_z_axis});
  auto& box = core.add_component<engine::BoxCollider>();
  box.set_trigger(true);
  box.set_size({config.arrow_spacing, config.arrow_spacing, k_box_depth});

  engine::GameObject& label = world.create_object(k_number_label_name, &root.transform());
  // Placed from the root, not the core, so the core's z scale does not stretch it. A height of 2.0
  // would be 0.5 above the core's centre at 1.5.
  label.transform().set_local_position({0.0f, config.number_label_height, -k_label_behind_core});
  engine::GameObject& text = world.create_object(k_number_text_name, &label.transform());
  auto& number = add_kept_label(text, k_number_size);
  // This helper and the controller refer to each other, so it is added here and its fields are
  // filled further down, once the controller exists.
  auto& number_helper = label.add_component<ArrowNumberHelper>();

  // Sized by the arrows it falls under, from the first frame on.
  engine::GameObject& shadow = add_shadow(root, 0.0f);
  auto& shadow_follow = shadow.add_component<ShadowFollowHelper>();
  shadow_follow.target = core.transform();
  shadow_follow.light_direction = sun_direction();

  engine::GameObject& effect = world.create_object(k_consume_effect_name, &root.transform());
  effect.transform().set_local_position(k_core_position);
  auto& particles = effect.add_component<engine::ParticleSystem>(consume_effect(config.consume_effect));

  auto& papa = root.add_component<ArrowPapaController>();
  papa.arrow_core = core.transform();
  papa.arrow_group_scale_zoom_with_x_aixs = config.arrow_group_scale_zoom_with_x_aixs;
  papa.arrow_group_scale_zoom_with_y_aixs = config.arrow_group_scale_zoom_with_y_aixs;
  papa.arrow_spacing = config.arrow_spacing;
  papa.sprint_time = config.sprint_time;
  papa.look_speed = config.look_speed;
  papa.consume_particle_player = particles;
  papa.number_helper = number_helper;
  papa.show_arrow_full_number = config.show_arrow_full_number;
  papa.full_count = config.full_count;
  // The same value as the core's z scale above; change both together, or controller and core would
  // disagree on the depth.
  papa.arrow_core_scale_z_axis = config.arrow_core_scale_z_axis;

  number_helper.number = number;
  number_helper.papa = papa;
  number_helper.arrow_cluster = core.transform();
  core.add_component<ArrowPapaMoveHelper>().papa = papa;
  core.add_component<ArrowCoreCheckHelper>();

  engine::GameObject& camera = world.create_object(k_camera_name, &root.transform());
  camera.set_tag(k_camera_tag);
  auto& follow = camera.add_component<CameraFollowHelper>();
  follow.target = root.transform();
  follow.default_offset = config.camera.default_offset;
  follow.check_offset = config.camera.check_offset;
  follow.default_angle = config.camera.default_angle;
  follow.check_angle = config.camera.check_angle;
  auto& lens = camera.add_component<engine::Camera>();
  lens.set_field_of_view(k_camera_field_of_view);
  lens.set_clip_planes(k_camera_near, k_camera_far);
  // The follow helper takes the root as its target, the framing the core. The framing also needs
  // the lens, so the Camera is added before it.
  auto& framing = camera.add_component<FramingHelper>();
  framing.lens = lens;
  framing.target = core.transform();
  // On a scale from -1 to 1, -0.45 lies (1 - 0.45) / 2 = 0.275 of the picture's height above its
  // bottom edge.
  framing.lowest = k_core_lowest_in_picture;
  lens.set_sky(world_sky());
  lens.set_near_fade(k_camera_near_fade);

  return root;
}

engine::GameObject& build_wings(engine::World& world) {
  engine::GameObject& wings = world.create_object(k_wings_name);
  auto& wing = wings.add_component<ArrowPapaWingHelper>();
  wing.left_wing = world.create_object(k_left_wing_name, &wings.transform()).transform();
  wing.right_wing = world.create_object(k_right_wing_name, &wings.transform()).transform();
  return wings;
}

}  // namespace

// Built as templates, so every field is set before the first awake also outside a scene build.
ArrowPapaController& build_swarm(engine::World& world, const SwarmConfig& config) {
  // The lambda only borrows config; that holds because instantiate returns the built root, so the
  // builder has run before this call ends.
  engine::GameObject& root = world.instantiate([&config](engine::World& w) -> engine::GameObject& {
    return build_swarm_tree(w, config);
  });
  world.instantiate(build_wings);
  // Relies on build_swarm_tree having added the controller to the root itself.
  return *root.get_component<ArrowPapaController>();
}

}  // namespace ZandrelSkyvane

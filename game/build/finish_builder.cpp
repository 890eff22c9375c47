/*
 * Builds what stands at the end of a track: podiums, the check point, the destination and the
 * fireworks. Each public builder makes its tree inside World::instantiate, so components wake when
 * the tree is whole, and enemies and fireworks built within a podium wait for the podium's own
 * call to end. The podium component is wired here to its enemy parent, its label parent and its
 * particle systems. The check point and the destination share one marker template and differ in
 * component, tag and model.
 */
#include "game/build/finish_builder.hpp"

#include <memory>
#include <string>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/view/text_mesh.hpp"
#include "game/build/enemy_builder.hpp"
#include "game/look/look.hpp"
#include "game/look/podium_look.hpp"
#include "game/track/check_helper.hpp"
#include "game/track/destination_helper.hpp"
#include "game/track/firework_helper.hpp"
#include "game/track/podium.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_podium_tag = "Podium";
constexpr const char* k_check_tag = "Check";
constexpr const char* k_destination_tag = "Destination";
// Also the track path in landing_clip, so renaming the child without the path would leave the
// landing with nothing to move.
constexpr const char* k_model_name = "model";
constexpr const char* k_enemy_papa_name = "EnemyPapa";
constexpr const char* k_text_papa_name = "Texts";
constexpr const char* k_label_prefix = "Text (";
constexpr const char* k_fireworks_name = "Fireworks";
constexpr const char* k_state_prefix = "Podium";
// Podium0 too: a multiplier off the table still lands with an animation.
constexpr int k_first_state = 0;
// The loop includes this number, so the animator gets 22 states, Podium0 to Podium21.
constexpr int k_last_state = 21;
constexpr float k_dip_time = 0.4f;  // fraction of the landing spent going down
constexpr float k_firework_duration = 1.2f;
constexpr engine::FloatRange k_firework_speed{3.0f, 6.0f};
constexpr engine::FloatRange k_firework_lifetime{0.8f, 1.4f};
constexpr engine::FloatRange k_firework_size{0.35f, 0.6f};
const engine::Vec3 k_firework_gravity{0.0f, -3.0f, 0.0f};
constexpr float k_label_size = 0.8f;
constexpr const char* k_check_model = "check_point";
constexpr const char* k_destination_model = "finish";

// Lowers the model child and brings it back, while the root, its box, the enemies and the labels
// stay still. Higher states sink deeper: with a base of 0.1 and a step of 0.02, state 10 goes down
// 0.3. A landing of 1 second reaches that depth at 0.4 seconds.
std::shared_ptr<const engine::AnimationClip> landing_clip(int state, const PodiumDef& def) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = k_state_prefix + std::to_string(state);
  clip->length = def.landing_duration;
  const float dip = def.landing_dip_base + def.landing_dip_step * static_cast<float>(state);
  clip->tracks.push_back(engine::AnimationTrack::vector(k_model_name, engine::AnimatedProperty::LocalPosition,
                                                        {{0.0f, engine::Vec3(0.0f)},
                                                         {def.landing_duration * k_dip_time, {0.0f, -dip, 0.0f}},
                                                         {def.landing_duration, engine::Vec3(0.0f)}}));
  return clip;
}

// A single burst at time 0 with no steady rate, so one play throws burst_count particles at once.
// Nothing shows on waking, as the system waits to be played.
engine::ParticleSettings firework_effect(const FireworkDef& def) {
  engine::ParticleSettings s;
  s.duration = k_firework_duration;
  s.looping = false;
  s.start_lifetime = k_firework_lifetime;
  s.start_speed = k_firework_speed;
  s.start_size = k_firework_size;
  s.start_colour = {def.colour, def.colour};
  s.colour_over_life_end = engine::Vec4(1.0f, 1.0f, 1.0f, 0.0f);
  s.gravity = k_firework_gravity;
  s.rate_over_time = 0.0f;
  s.bursts = {{0.0f, def.burst_count}};
  s.shape = engine::EmitterShape::Sphere;
  // In world space, particles already in flight keep their place when the emitter is moved for
  // another burst.
  s.space = engine::SimulationSpace::World;
  s.play_on_awake = false;
  return s;
}

// Hands the box back so that the caller can go on setting it up, as the podium does to switch its
// own off.
engine::BoxCollider& add_trigger_box(engine::GameObject& object, engine::Vec3 center, engine::Vec3 size) {
  auto& box = object.add_component<engine::BoxCollider>();
  box.set_trigger(true);
  box.set_center(center);
  box.set_size(size);
  return box;
}

engine::GameObject& build_podium_tree(engine::World& world, const PodiumDef& def) {
  engine::GameObject& root = world.create_object(def.name);
  root.set_tag(k_podium_tag);
  root.transform().set_local_position(def.position);
  root.transform().set_local_euler_angles(def.rotation);
  // Off from creation as well as at start, so no contact step can come before the podium's start.
  add_trigger_box(root, def.collider_center, def.collider_size).set_enabled(false);
  auto& animator = root.add_component<engine::Animator>();
  for (int state = k_first_state; state <= k_last_state; ++state) animator.add_state(landing_clip(state, def));
  auto& podium = root.add_component<Podium>();
  // Plain field writes are enough here and below: the enclosing instantiate has not ended, so the
  // podium has not woken yet.
  podium.magnification = def.magnification;

  add_podium_look(world.create_object(k_model_name, &root.transform()), def.magnification);

  engine::GameObject& enemy_papa = world.create_object(k_enemy_papa_name, &root.transform());
  // Carries the same tag as the root, so the tag alone does not tell the two apart.
  enemy_papa.set_tag(k_podium_tag);
  enemy_papa.transform().set_local_position(def.enemy_papa_position);
  podium.enemy_papa = enemy_papa.transform();
  // The parent is passed in at creation because an enemy checks for its podium when it wakes.
  for (const EnemyDef& enemy : def.enemies) build_enemy(world, enemy, &enemy_papa.transform());

  engine::GameObject& texts = world.create_object(k_text_papa_name, &root.transform());
  podium.text_papa = texts.transform();
  // The podium is given only the parent of the labels, so their order below it has to follow
  // label_positions.
  for (std::size_t i = 0; i < def.label_positions.size(); ++i) {
    engine::GameObject& label = world.create_object(k_label_prefix + std::to_string(i) + ")", &texts.transform());
    label.transform().set_local_position(def.label_positions[i]);
    add_label(label, k_label_size);
  }

  engine::GameObject& fireworks = world.create_object(k_fireworks_name, &root.transform());
  fireworks.transform().set_local_position(def.fireworks_position);
  for (const FireworkDef& firework : def.fireworks) {
    // The reference is stored for inactive fireworks too, since the component exists whether or
    // not the object is switched on.
    engine::GameObject& object = build_fireworks(world, firework, &fireworks.transform());
    podium.fireworks_effects.emplace_back(object.get_component<engine::ParticleSystem>());
  }
  return root;
}

template <class Marker>
engine::GameObject& build_marker(engine::World& world, const std::string& name, const char* tag, const char* model,
                                 engine::Vec3 position, engine::Vec3 center, engine::Vec3 size,
                                 engine::Transform* parent) {
  // Capturing by reference is enough: instantiate has to run the function before it can return the
  // object built, so the arguments are still alive.
  return world.instantiate(
      [&](engine::World& w) -> engine::GameObject& {
        engine::GameObject& object = w.create_object(name);
        object.set_tag(tag);
        object.transform().set_local_position(position);
        add_trigger_box(object, center, size);
        object.add_component<Marker>();
        add_model(object, model);
        return object;
      },
      parent);
}

}  // namespace

engine::GameObject& build_podium(engine::World& world, const PodiumDef& def, engine::Transform* parent) {
  return world.instantiate([&def](engine::World& w) -> engine::GameObject& { return build_podium_tree(w, def); },
                           parent);
}

// Takes a position but no rotation, and the same goes for the destination. The map builder turns
// the returned object to the track's yaw.
engine::GameObject& build_check_point(engine::World& world, const CheckPointDef& def, engine::Transform* parent) {
  return build_marker<CheckHelper>(world, def.name, k_check_tag, k_check_model, def.position, def.collider_center,
                                   def.collider_size, parent);
}

engine::GameObject& build_destination(engine::World& world, const DestinationDef& def, engine::Transform* parent) {
  return build_marker<DestinationHelper>(world, def.name, k_destination_tag, k_destination_model, def.position,
                                         def.collider_center, def.collider_size, parent);
}

engine::GameObject& build_fireworks(engine::World& world, const FireworkDef& def, engine::Transform* parent) {
  return world.instantiate(
      [&def](engine::World& w) -> engine::GameObject& {
        engine::GameObject& object = w.create_object(def.name);
        object.transform().set_local_position(def.position);
        object.add_component<engine::ParticleSystem>(firework_effect(def));
        object.add_component<FireworkHelper>().local = def.local;
        // Runs before instantiate ends, so a firework defined as inactive is already off when
        // waking is due.
        object.set_active(def.active);
        return object;
      },
      parent);
}

}  // namespace ZandrelSkyvane

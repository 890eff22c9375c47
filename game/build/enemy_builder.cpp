#include "game/build/enemy_builder.hpp"

#include <memory>
#include <string>
#include <utility>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/resources/resources.hpp"
#include "game/look/look.hpp"
#include "game/track/enemy_collision_helper.hpp"
#include "game/track/enemy_kinds.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_enemy_tag = "Enemy";
constexpr const char* k_model_name = "model";
constexpr const char* k_die_effect_name = "DieEffect";
constexpr const char* k_arrow_location_prefix = "ArrowLocation (";
constexpr const char* k_die_state = "Die";
// The model falls on its back, away from the swarm that comes from -z.
constexpr float k_die_pitch = 90.0f;
// Turns a point so that an arrow pitched 90 degrees on it points into the body (+z).
const engine::Vec3 k_arrow_location_euler{-90.0f, 0.0f, 0.0f};
const engine::Vec3 k_die_effect_position{0.0f, 1.0f, 0.0f};
constexpr engine::FloatRange k_die_speed{2.0f, 4.0f};
constexpr engine::FloatRange k_die_lifetime{0.4f, 0.8f};
constexpr engine::FloatRange k_die_size{0.15f, 0.3f};
constexpr float k_die_effect_duration = 0.8f;
const engine::Vec3 k_die_gravity{0.0f, -6.0f, 0.0f};
const engine::Vec4 k_die_colour{0.9f, 0.2f, 0.15f, 1.0f};

// About 85 pixels tall (the radius is 0.57 of a figure's height): below that the far figure's
// coarser turning shows the same. The group behind a run's first gates stands about 60 tall.
constexpr float k_far_below_px = 48.0f;
// About 20 pixels tall, where a podium's enemies stand seen from a run's first gates.
constexpr float k_tiny_below_px = 12.0f;
// The blob is a little wider than the contact box, as a standing figure's shadow reads.
constexpr float k_shadow_over_box = 1.2f;

// The kind's model knows where its body's front is; the def's points serve where it does not.
engine::Vec3 arrow_location(const engine::ModelData* model, const EnemyDef& def, std::size_t i) {
  if (model)
    if (const engine::ModelPoint* point = model->find_point(k_arrow_location_prefix + std::to_string(i) + ")"))
      return point->position;
  return def.arrow_locations[i];
}

std::shared_ptr<const engine::ModelData> model_of(engine::World& world, EnemyKind kind) {
  auto* resources = world.services().find<engine::Resources>();
  if (!resources) return nullptr;
  auto model = resources->model(enemy_model_name(kind));
  return model ? model.value() : nullptr;
}

BaseEnemy& add_kind(engine::GameObject& object, EnemyKind kind) {
  switch (kind) {
    case EnemyKind::Sergeant:
      return object.add_component<EnemySergeant>();
    case EnemyKind::Lieutenants:
      return object.add_component<EnemyLieutenants>();
    case EnemyKind::Soldier:
      break;
  }
  return object.add_component<EnemySoldier>();
}

std::shared_ptr<const engine::AnimationClip> die_clip(float duration) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = k_die_state;
  clip->length = duration;
  clip->tracks.push_back(engine::AnimationTrack::vector(
      "", engine::AnimatedProperty::LocalRotation,
      {{0.0f, engine::Vec3(0.0f)}, {duration, engine::Vec3(k_die_pitch, 0.0f, 0.0f)}}));
  return clip;
}

engine::ParticleSettings die_effect(std::int32_t particles) {
  engine::ParticleSettings s;
  s.duration = k_die_effect_duration;
  s.looping = false;
  s.start_lifetime = k_die_lifetime;
  s.start_speed = k_die_speed;
  s.start_size = k_die_size;
  s.start_colour = {k_die_colour, k_die_colour};
  s.colour_over_life_end = engine::Vec4(1.0f, 1.0f, 1.0f, 0.0f);
  s.gravity = k_die_gravity;
  s.rate_over_time = 0.0f;
  s.bursts = {{0.0f, particles}};
  s.shape = engine::EmitterShape::Sphere;
  s.space = engine::SimulationSpace::World;
  s.play_on_awake = false;
  return s;
}

engine::GameObject& build_tree(engine::World& world, const EnemyDef& def) {
  engine::GameObject& root = world.create_object(def.name.empty() ? std::string(enemy_kind_name(def.kind)) : def.name);
  root.set_tag(k_enemy_tag);
  root.transform().set_local_position(def.position);
  root.transform().set_local_euler_angles(def.rotation);
  root.transform().set_local_scale(engine::Vec3(def.scale));
  auto& box = root.add_component<engine::BoxCollider>();
  box.set_trigger(true);
  box.set_center(def.collider_center);
  box.set_size(def.collider_size);
  BaseEnemy& enemy = add_kind(root, def.kind);
  enemy.hp = def.hp;
  enemy.default_coin = def.default_coin;
  enemy.increase_zoom = def.increase_zoom;
  enemy.coin = def.coin;

  engine::GameObject& model = world.create_object(k_model_name, &root.transform());
  const std::string_view model_name = enemy_model_name(def.kind);
  add_model(model, model_name);
  const std::string far = far_model(model_name);
  set_far_stand_in(world, model_name, far, k_far_below_px);
  set_far_stand_in(world, far, tiny_model(model_name), k_tiny_below_px);
  add_shadow(root, def.collider_size.x * k_shadow_over_box);
  auto& animator = model.add_component<engine::Animator>();
  animator.add_state(die_clip(def.die_duration));
  // Switched on at death.
  animator.set_enabled(false);
  enemy.player = animator;
  model.add_component<EnemyCollisionHelper>().papa = enemy;
  const std::shared_ptr<const engine::ModelData> model_data = model_of(world, def.kind);
  for (std::size_t i = 0; i < def.arrow_locations.size(); ++i) {
    engine::GameObject& point =
        world.create_object(k_arrow_location_prefix + std::to_string(i) + ")", &model.transform());
    point.transform().set_local_position(arrow_location(model_data.get(), def, i));
    point.transform().set_local_euler_angles(k_arrow_location_euler);
    enemy.arrow_location.emplace_back(point.transform());
  }

  engine::GameObject& effect = world.create_object(k_die_effect_name, &root.transform());
  effect.transform().set_local_position(k_die_effect_position);
  enemy.particle_player = effect.add_component<engine::ParticleSystem>(die_effect(def.die_particles));
  return root;
}

}  // namespace

engine::GameObject& build_enemy(engine::World& world, const EnemyDef& def, engine::Transform* parent) {
  return world.instantiate([&def](engine::World& w) -> engine::GameObject& { return build_tree(w, def); }, parent);
}

}  // namespace ZandrelSkyvane

/*
 * Builds the templates that arrows are made from and hands them to the object pool and the
 * resource registry. The overload taking a World finds both services, loads the config and passes
 * them to the other overload, which makes two show clips and one template closure per kind. A
 * closure holds its name, model name and a shared clip, and each call builds a root with the
 * kind's component and an animated model child.
 */
#include "game/build/arrow_pool.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/pool/object_pool.hpp"
#include "engine/resources/resources.hpp"
#include "game/arrows/arrow_kinds.hpp"
#include "game/arrows/arrow_pool_config.hpp"
#include "game/arrows/game_pool_controller.hpp"
#include "game/arrows/wooden_arrow.hpp"
#include "game/look/look.hpp"

namespace ZandrelSkyvane {
namespace {

// These two names are a contract with the arrow components: PooledArrow plays the first and
// WoodenArrow the second.
constexpr const char* k_show_arrow_state = "ShowArrow";
constexpr const char* k_show_barbecue_arrow_state = "ShowBarbecueArrow";
constexpr const char* k_pool_controller_name = "GamePoolController";
// The same full model as the StickArrow kind, named here directly and not looked up by kind.
constexpr std::string_view k_wooden_arrow_model = "arrow_stick";
// An arrow at most six pixels long shows its colours along its line, all its far stand-in keeps.
constexpr float k_far_below_px = 3.0f;

using Clip = std::shared_ptr<const engine::AnimationClip>;

// Scales from nothing to the overshoot, then settles at normal size. With a peak time of 0.2, an
// overshoot of 1.2 and a duration of 0.3, the scale is 1.2 at 0.2 and 1 at 0.3. The keys stand in
// time order only while peak_time lies between 0 and duration.
Clip make_show_clip(const char* state, const ArrowShowClip& shape) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = state;
  clip->length = shape.duration;
  clip->tracks.push_back(engine::AnimationTrack::vector("", engine::AnimatedProperty::LocalScale,
                                                        {
                                                            {0.0f, engine::Vec3(0.0f)},
                                                            {shape.peak_time, engine::Vec3(shape.overshoot)},
                                                            {shape.duration, engine::Vec3(1.0f)},
                                                        }));
  return clip;
}

enum class FarDetail : bool { full, stand_in };

template <class Kind>
engine::Template arrow_template(std::string name, std::string_view model_name, Clip show, FarDetail far) {
  // The name is moved in as an owned string, but model_name stays a view, so its characters must
  // outlive the template. Both callers pass views of string literals.
  return [name = std::move(name), model_name, show = std::move(show), far](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = world.create_object(name);
    auto& arrow = root.add_component<Kind>();
    engine::GameObject& model = world.create_object(k_arrow_model_name, &root.transform());
    add_model(model, model_name);
    if (far == FarDetail::stand_in) set_far_stand_in(world, model_name, far_model(model_name), k_far_below_px);
    auto& animator = model.add_component<engine::Animator>();
    animator.add_state(show);
    // Without this link show_self finds no animator, logs an error and plays nothing.
    arrow.player = animator;
    return root;
  };
}

// The caller names the kind twice: Kind picks the component, while type picks the template name
// and the model. The two must agree, or an arrow would look like one kind and behave as another.
template <class Kind>
void add_pooled(engine::ObjectPool& pool, const std::string& pool_name, GamePoolItemType type, const Clip& show) {
  std::string name(game_pool_item_name(type));
  pool.add_template(pool_name, name,
                    arrow_template<Kind>(name, game_pool_item_swarm_model(type), show, FarDetail::stand_in));
}

}  // namespace

void register_arrow_pool(engine::ObjectPool& pool, engine::Resources& resources, const ArrowPoolConfig& config) {
  // One clip object shared by every arrow of every kind.
  const Clip show_arrow = make_show_clip(k_show_arrow_state, config.show_arrow);
  // Used by the wooden arrow alone. The pooled BarbecueArrow takes show_arrow like the other
  // pooled kinds, whatever this clip's name suggests.
  const Clip show_barbecue_arrow = make_show_clip(k_show_barbecue_arrow_state, config.show_barbecue_arrow);
  const std::string pool_name = k_arrow_pool_name;

  using T = GamePoolItemType;
  add_pooled<FishboneArrow>(pool, pool_name, T::FishboneArrow, show_arrow);
  add_pooled<StickArrow>(pool, pool_name, T::StickArrow, show_arrow);
  add_pooled<ElemenlArrow>(pool, pool_name, T::ElemenlArrow, show_arrow);
  add_pooled<RedArrow>(pool, pool_name, T::RedArrow, show_arrow);
  add_pooled<OrangeBlueArrow>(pool, pool_name, T::OrangeBlueArrow, show_arrow);
  add_pooled<SpatulaArrow>(pool, pool_name, T::SpatulaArrow, show_arrow);
  add_pooled<BlackArrow>(pool, pool_name, T::BlackArrow, show_arrow);
  add_pooled<CentipedeArrow>(pool, pool_name, T::CentipedeArrow, show_arrow);
  add_pooled<GreenArrow>(pool, pool_name, T::GreenArrow, show_arrow);
  add_pooled<MagicWandArrow>(pool, pool_name, T::MagicWandArrow, show_arrow);
  add_pooled<BarbecueArrow>(pool, pool_name, T::BarbecueArrow, show_arrow);
  add_pooled<BaguetteArrow>(pool, pool_name, T::BaguetteArrow, show_arrow);

  // One thrown arrow, drawn in full detail wherever it is.
  resources.register_template(k_wooden_arrow_path, arrow_template<WoodenArrow>("WoodenArrow", k_wooden_arrow_model,
                                                                               show_barbecue_arrow, FarDetail::full));
}

engine::Result<void> register_arrow_pool(engine::World& world) {
  auto* pool = world.services().find<engine::ObjectPool>();
  auto* resources = world.services().find<engine::Resources>();
  if (!pool || !resources) return engine::Error{"arrow pool: the ObjectPool and Resources services are needed"};
  auto config = load_arrow_pool_config(resources->assets_folder());
  if (!config) return engine::Error{config.error()};
  register_arrow_pool(*pool, *resources, *config);
  return {};
}

// Going through World::instantiate holds back the controller's awake until the object is complete.
engine::GameObject& build_pool_controller(engine::World& world) {
  return world.instantiate([](engine::World& w) -> engine::GameObject& {
    engine::GameObject& object = w.create_object(k_pool_controller_name);
    object.add_component<GamePoolController>();
    return object;
  });
}

}  // namespace ZandrelSkyvane

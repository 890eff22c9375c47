/*
 * Shows one arrow at a time on a moving stage, using tweens and timed routines. An arrow given to
 * an empty stage is placed at once; otherwise the stage slides out, create_new_arrow destroys the
 * old arrow, and the one held in incoming is placed. The changing and showing flags record which
 * routine is pending, so a stage hidden midway can start it again when enabled. Once ready is set,
 * update takes over the transform for turning.
 */
#include "game/ui/stage_helper.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/tween_system.hpp"
#include "engine/core/world.hpp"
#include "engine/core/world_slot.hpp"
#include "game/arrows/base_arrow.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr engine::Vec3 k_rest{2498.0f, 0.0f, 0.0f};
constexpr engine::Vec3 k_entry{2494.14f, -1.96f, -6.24f};
constexpr engine::Vec3 k_exit{2500.0f, 1.08f, 3.89f};
constexpr engine::Vec3 k_stage_turn{0.0f, 30.0f, 0.0f};
constexpr engine::Vec3 k_arrow_tilt{-20.0f, 0.0f, 0.0f};
constexpr engine::Vec3 k_arrow_scale{3.0f};
constexpr float k_move_seconds = 0.5f;
// Equal to k_move_seconds, so the swap or the show animation starts about when the 0.5 s move
// ends.
constexpr double k_wait_real_seconds = 0.5;

}  // namespace

StageHelper* StageHelper::instance(engine::World& world) { return engine::world_slot<StageHelper>(world).get(); }

void StageHelper::awake() {
  engine::Ref<StageHelper>& registered = engine::world_slot<StageHelper>(world());
  // The first live stage keeps the world's slot; a later one does not displace it.
  if (!registered) registered = this;
  if (late == engine::Vec3{0.0f}) late = k_rest;
}

void StageHelper::on_enable() {
  // Hidden mid-change, the routines stopped with the stage: finish what they were doing.
  if (changing)
    start_routine(create_new_arrow());
  else if (showing)
    start_routine(active_arrow_show());
}

void StageHelper::init_self(engine::Transform& arrow) {
  if (changing) {
    // The pending create_new_arrow places whatever incoming holds when it resumes, so replacing it
    // is enough. The superseded arrow is destroyed here, unless the same one was given again.
    if (engine::Transform* old = incoming.get(); old && old != &arrow) world().destroy_immediate(old->game_object());
    hold(arrow);
    game_object().set_active(true);
    return;
  }
  if (shown_arrow || showing) {
    game_object().set_active(true);
    out_stage(arrow);
    return;
  }
  game_object().set_active(true);
  place(arrow);
}

void StageHelper::out_stage(engine::Transform& arrow) {
  // An arrow still coming in never gets to show itself.
  stop_all_routines();
  m_tween.kill();
  m_tween = world().tweens().move(game_object(), k_exit, k_move_seconds);
  // Were ready still set, update would put the stage back at late every frame and undo the exit
  // move.
  ready = false;
  changing = true;
  showing = false;
  hold(arrow);
  start_routine(create_new_arrow());
}

void StageHelper::hold(engine::Transform& arrow) {
  incoming = arrow;
  arrow.set_parent(&transform(), false);
  arrow.game_object().set_active(false);
}

void StageHelper::place(engine::Transform& arrow) {
  arrow.set_parent(&transform(), false);
  arrow.game_object().set_active(true);
  shown_arrow = arrow;
  transform().set_position(k_entry);
  transform().set_local_euler_angles(k_stage_turn);
  arrow.set_local_euler_angles(k_arrow_tilt);
  arrow.set_local_scale(k_arrow_scale);
  arrow.set_local_position(engine::Vec3{0.0f});
  m_tween.kill();
  m_tween = world().tweens().move(game_object(), late, k_move_seconds);
  showing = true;
  start_routine(active_arrow_show());
}

engine::Routine StageHelper::active_arrow_show() {
  co_await engine::wait_real_seconds(k_wait_real_seconds);
  showing = false;
  if (engine::Transform* arrow = shown_arrow.get())
    if (auto* kind = arrow->game_object().get_component<BaseArrow>()) kind->show_self();
  ready = true;
}

engine::Routine StageHelper::create_new_arrow() {
  co_await engine::wait_real_seconds(k_wait_real_seconds);
  if (engine::Transform* old = shown_arrow.get()) {
    if (auto* animator = old->game_object().get_component_in_children<engine::Animator>(true))
      animator->set_enabled(false);
    world().destroy_immediate(old->game_object());
  }
  co_await engine::end_of_frame();
  // Cleared only after the end-of-frame wait, so a request made during it still replaces incoming.
  // place sets showing without another wait, so busy() stays true across the hand-over.
  changing = false;
  if (engine::Transform* arrow = incoming.get()) {
    incoming.reset();
    place(*arrow);
  }
}

void StageHelper::update() {
  if (ready) {
    transform().set_position(late);
    const engine::Vec3 angles = transform().local_euler_angles();
    // Only the turn about y is carried over: at 30 degrees with an offset of 2 the next frame gets
    // 32, while x and z go to 0.
    transform().set_local_euler_angles({0.0f, angles.y + offset, 0.0f});
    return;
  }
  if (engine::Transform* arrow = shown_arrow.get()) arrow->set_local_position(engine::Vec3{0.0f});
}

}  // namespace ZandrelSkyvane

/*
 * Keeps the swarm's total apart from the arrow objects drawn under the core, and moves the swarm
 * along the track. Gates and bulk spending first compute a SwarmCount and then apply it, which
 * takes or returns pooled arrows until the core matches; single additions and spends change the
 * count directly. awake must run before any arrow is placed, because placement reads the ring
 * table it fills. A run goes from init_arrow_papa through active_arrow to rearrange_arrow, which
 * replaces the track flight with a sprint.
 */
#include "game/swarm/arrow_papa_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/saturate.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/tween_system.hpp"
#include "engine/core/world.hpp"
#include "engine/core/world_slot.hpp"
#include "engine/data/decimal.hpp"
#include "game/arrows/base_arrow.hpp"
#include "game/arrows/game_pool_controller.hpp"
#include "game/state/holder.hpp"
#include "game/swarm/arrow_formation.hpp"
#include "game/swarm/arrow_number_helper.hpp"
#include "game/swarm/camera_follow_helper.hpp"
#include "game/swarm/gate_count.hpp"
#include "game/track/map_helper.hpp"
#include "game/track/path_defind.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr engine::Vec3 k_core_position{0.0f, 1.5f, 0.0f};
constexpr std::int32_t k_hundred_arrows = 300;
// Fraction of the sprint's length the swarm looks ahead while it flies to the finish.
constexpr float k_sprint_look_ahead = 0.05f;

}  // namespace

ArrowPapaController* ArrowPapaController::instance(engine::World& world) {
  return engine::world_slot<ArrowPapaController>(world).get();
}

void ArrowPapaController::awake() {
  engine::world_slot<ArrowPapaController>(world()) = this;
  audio_player = game_object().get_component<engine::AudioSource>();
  // From here on full_count is the half-width that steering clamps to: 8 becomes 4, for x from -4
  // to 4. Running this twice would halve it again.
  full_count /= 2.0f;
  sturn_array = make_ring_capacities();
  if (show_arrow_full_number > k_ring_positions) {
    engine::log_error("ArrowPapaController: show_arrow_full_number " + std::to_string(show_arrow_full_number) +
                      " is more than the rings hold; using " + std::to_string(k_ring_positions));
    show_arrow_full_number = k_ring_positions;
  }
}

void ArrowPapaController::init_arrow_papa() {
  // A lost run leaves its track tween paused (and maybe a sprint running): none may carry over.
  world().tweens().kill_tweens_of(game_object());
  // While this flag is set, drags are ignored and rearrange_arrow skips the sprint, so each new
  // run must clear it.
  ready_to_check_podium = false;
  arrow_number = 0;
  if (number_helper) number_helper->game_object().set_active(true);

  const MapHelper* map = MapHelper::current(world());
  const PathDefind* path = map ? map->path.get() : nullptr;
  if (path && !path->path.empty()) {
    transform().set_position(path->path.front());
  } else {
    engine::log_error("ArrowPapaController: no track to start on; the swarm stays where it is");
  }
  transform().set_local_euler_angles(engine::Vec3(0.0f));

  // Comes after the root has moved to the start: the camera is given a world position as the
  // root's child, so a later move would carry it along.
  if (CameraFollowHelper* camera = CameraFollowHelper::instance(world())) camera->set_default_offset();
  clean_arrow_core();
  reset_core(true);

  const Holder* holder = Holder::instance(world());
  const std::int32_t arrows = std::max(holder ? holder->player_data.arrow_increase : 0, 0);
  // Only the visible places get an arrow; the rest of a huge upgrade level is counted at once.
  for (std::int32_t index = 0; index < std::min(arrows, show_arrow_full_number); ++index) take_arrow(index);
  add_to_count(arrows);
  refresh_label();
}

void ArrowPapaController::reset_self() { init_arrow_papa(); }

// Places the arrow by the index given, not by the child count, so callers filling an empty core
// pass 0, 1, 2 and so on.
void ArrowPapaController::create_new_arrow(std::int32_t index) {
  add_to_count(1);
  if (index < show_arrow_full_number) take_arrow(index);
  refresh_label();
}

void ArrowPapaController::create_new_arrow() {
  add_to_count(1);
  if (core_child_count() < show_arrow_full_number) {
    take_arrow(-1);
  }
  refresh_label();
}

void ArrowPapaController::arrow_papa() { create_new_arrow(); }

void ArrowPapaController::create_hundred_arrow() {
  // Empties the core but not the count: with 20 arrows counted before, the total ends at 320 while
  // the rings fill again from index 0.
  clean_arrow_core();
  if (number_helper) number_helper->game_object().set_active(true);
  reset_core(false);
  for (std::int32_t index = 0; index < k_hundred_arrows; ++index) create_new_arrow(index);
}

// Takes child 0 until none is left, which ends because give_back leaves no arrow parented to the
// core. arrow_number is not changed here.
void ArrowPapaController::clean_arrow_core() {
  engine::Transform* core = arrow_core.get();
  if (!core) return;
  while (core->child_count() > 0) give_back(core->child(0));
}

// Also sizes the contact box to the ring of this index, even if arrows lie further out, so arrows
// are placed in rising order for the box to fit the outermost ring.
void ArrowPapaController::init_arrow_position(std::int32_t index, engine::Transform& arrow) {
  const std::int32_t ring = get_turns(index);
  if (engine::Transform* core = arrow_core.get()) {
    if (auto* box = core->game_object().get_component<engine::BoxCollider>()) {
      const float side = ring_box_side(ring, arrow_spacing);
      box->set_size({side, side, box->size().z});
    }
  }
  arrow.set_local_pose(ring_position(sturn_array, index, arrow_spacing), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f),
                       engine::Vec3(1.0f));
}

std::int32_t ArrowPapaController::get_turns(std::int32_t index) const { return ring_of(sturn_array, index); }

std::int32_t ArrowPapaController::get_numbers(std::int32_t turns) const { return ring_capacity(sturn_array, turns); }

std::int32_t ArrowPapaController::get_number_with_turns(std::int32_t index, std::int32_t turns) const {
  return place_in_ring(sturn_array, index, turns);
}

std::int32_t ArrowPapaController::get_last(std::int32_t turns) const { return positions_inside(sturn_array, turns); }

// The first call of a run switches from track to sprint; later calls only lay the wall again,
// since the flag stays set until init_arrow_papa.
void ArrowPapaController::rearrange_arrow(std::int32_t chap) {
  if (!ready_to_check_podium) {
    if (engine::Transform* core = arrow_core.get()) {
      core->set_local_position(k_core_position);
      core->set_local_scale({1.0f, 1.0f, arrow_core_scale_z_axis});
    }
    // The track flight has to stop before the sprint starts, or two tweens would move the same
    // object.
    m_path.kill();
    if (CameraFollowHelper* camera = CameraFollowHelper::instance(world())) camera->set_check_offset();
    ready_to_check_podium = true;

    const MapHelper* map = MapHelper::current(world());
    if (map && map->destination) {
      const engine::Vec3 finish[] = {map->destination->position()};
      world()
          .tweens()
          .path(game_object(), finish, sprint_time, engine::PathOptions{k_sprint_look_ahead})
          .set_ease(engine::Ease::Linear);
    } else {
      engine::log_error("ArrowPapaController: the map has no destination to sprint to");
    }
  }
  pasd = chap;
  lay_wall(wall_row_length_at_check(chap));
}

void ArrowPapaController::rearrange_arrow() {
  // Goes on from the chap last stored: after chap 0, successive podiums ask for the row lengths of
  // 1, 2 and so on.
  pasd += 1;
  lay_wall(wall_row_length_after_podium(pasd));
}

void ArrowPapaController::increase_arrow(std::int32_t magnification) {
  pass_gate(PortalIncreaseType::Increase, magnification);
}

void ArrowPapaController::reduce_arrow(std::int32_t magnification) {
  pass_gate(PortalIncreaseType::Reduce, magnification);
}

void ArrowPapaController::multiply_arrow(std::int32_t magnification) {
  pass_gate(PortalIncreaseType::Multiply, magnification);
}

void ArrowPapaController::division_arrow(std::int32_t magnification) {
  // A gate that divides by zero is a level-data fault: it takes nothing rather than crash.
  if (magnification == 0) engine::log_error("ArrowPapaController: a division gate by 0 takes no arrows");
  pass_gate(PortalIncreaseType::Division, magnification);
}

bool ArrowPapaController::consume_arrows() {
  if (arrow_number <= 0) {
    refresh_label();
    return false;
  }
  // Compared before the count drops. With 60 counted and 50 shown, no object goes, since a hidden
  // arrow covers the loss; with 50 and 50, the last child is given back.
  if (core_child_count() >= arrow_number) give_back_last();
  arrow_number -= 1;
  refresh_label();
  return true;
}

// Follows the Reduce rule of a gate but does not end the run; that is left to the caller. Spending
// exactly the whole count leaves 0 and still returns true.
bool ArrowPapaController::consume_arrows(std::int32_t count) {
  const SwarmCount after = count_after_gate(PortalIncreaseType::Reduce, count, counted(), show_arrow_full_number);
  apply(after);
  return !after.lost;
}

bool ArrowPapaController::arrow_is_exhausted() const { return arrow_number <= 0; }

void ArrowPapaController::arrow_exhausted(RunEnd how) {
  if (run_won(how))
    world().tweens().kill_all();
  else
    m_path.pause();
  run_of(world()).end(how);
}

void ArrowPapaController::trigger_destination() {
  arrow_exhausted(RunEnd::finish);
  world().tweens().kill_all();
}

void ArrowPapaController::trigger_podium_reward() {}

void ArrowPapaController::play_sound(const std::string& name) {
  if (const Holder* holder = Holder::instance(world())) holder->play_sound(audio_player.get(), name);
}

void ArrowPapaController::active_arrow(const std::vector<engine::Vec3>& list) {
  const MapHelper* map = MapHelper::current(world());
  if (map) {
    // Kept in m_path so that rearrange_arrow can kill this flight and a lost run can pause it.
    m_path = world()
                 .tweens()
                 .path_at_speed(game_object(), list, map->speed, engine::PathOptions{look_speed})
                 .set_ease(engine::Ease::Linear);
  } else {
    engine::log_error("ArrowPapaController: no map to fly along");
  }
  run_of(world()).set_off();
}

// Quadratic Bezier curve. The three weights add up to 1: t = 0 gives start, t = 1 gives end, and t
// = 0.5 mixes a quarter of start, half of center and a quarter of end.
engine::Vec3 ArrowPapaController::GetBezierPoint(float t, engine::Vec3 start, engine::Vec3 center, engine::Vec3 end) {
  const float u = 1.0f - t;
  return (2.0f * t * u) * center + (u * u) * start + (t * t) * end;
}

void ArrowPapaController::on_touch_move(engine::Vec3 location) { update_arrow_location(location); }

void ArrowPapaController::update_arrow_location(engine::Vec3 location) {
  engine::log_debug(engine::short_number_text(logged_offset ? logged_offset() : 0.0f));
  // Only x steers. full_count must not be negative, as std::clamp needs its lower bound first.
  place_core(std::clamp(location.x, -full_count, full_count));
}

void ArrowPapaController::place_core(float x) {
  engine::Transform* core = arrow_core.get();
  if (!core) return;
  core->set_local_position({x, k_core_position.y, 0.0f});
  core->set_local_scale(core_squash_scale(x, full_count, arrow_group_scale_zoom_with_x_aixs,
                                          arrow_group_scale_zoom_with_y_aixs, arrow_core_scale_z_axis));
}

void ArrowPapaController::refresh_label() {
  if (number_helper) number_helper->update_number();
}

void ArrowPapaController::add_to_count(std::int64_t amount) {
  arrow_number = engine::saturate_int32(arrow_number + amount);
}

// Reads the real number of children instead of min(count, cap), so apply starts from what is there
// even if the pool fell short earlier.
SwarmCount ArrowPapaController::counted() const { return {arrow_number, core_child_count(), false}; }

void ArrowPapaController::apply(const SwarmCount& after) {
  if (after.lost) clean_arrow_core();
  while (core_child_count() > after.shown) give_back_last();
  while (core_child_count() < after.shown) {
    // take_arrow returns no result, so an unchanged child count is how a failure shows; without
    // the check this loop would never end.
    const std::int32_t before = core_child_count();
    take_arrow(-1);
    if (core_child_count() == before) break;  // no arrow to take: the pool has said why
  }
  // Taken even when the pool ran short, so the count can be ahead of the objects under the core.
  arrow_number = after.count;
  refresh_label();
}

void ArrowPapaController::pass_gate(PortalIncreaseType type, std::int32_t magnification) {
  const SwarmCount after = count_after_gate(type, magnification, counted(), show_arrow_full_number);
  apply(after);
  // By now the core is empty and the label refreshed. A gate that takes exactly the whole count
  // leaves 0 without being lost, so it does not end the run here.
  if (after.lost) arrow_exhausted(RunEnd::gate);
}

void ArrowPapaController::give_back(engine::Transform& arrow) {
  if (auto* kind = arrow.game_object().get_component<BaseArrow>()) {
    kind->destroy_self();
    // Reads the arrow after destroy_self, so that call must leave the object valid. An arrow that
    // has left the core is finished; one still parented there is detached and destroyed below.
    if (arrow.parent() != arrow_core.get()) return;
  }
  // Detached before destroy so that the core's child count, which the callers' loops test, drops
  // at once.
  arrow.set_parent(nullptr);
  world().destroy(arrow.game_object());
}

void ArrowPapaController::give_back_last() {
  engine::Transform* core = arrow_core.get();
  if (core && core->child_count() > 0) give_back(core->child(core->child_count() - 1));
}

void ArrowPapaController::take_arrow(std::int32_t index) {
  engine::Transform* core = arrow_core.get();
  GamePoolController* pool = GamePoolController::instance(world());
  const Holder* holder = Holder::instance(world());
  if (!core || !pool || !holder) {
    engine::log_error("ArrowPapaController: no core, arrow pool or holder to take an arrow from");
    return;
  }
  const std::int32_t skin = holder->player_data.choice_arrow;
  if (skin < 0 || skin >= static_cast<std::int32_t>(pool->pool_type.size())) {
    engine::log_error("ArrowPapaController: no arrow kind for skin " + std::to_string(skin));
    return;
  }
  engine::Transform* arrow = pool->get_item(pool->pool_type[static_cast<std::size_t>(skin)]);
  if (!arrow) return;  // the pool has said why
  // Parented before it is placed: the pose is local to the core, and for index -1 the arrow's own
  // index is child_count - 1, so a seventh child gets 6.
  arrow->set_parent(core, false);
  init_arrow_position(index < 0 ? core->child_count() - 1 : index, *arrow);
}

std::int32_t ArrowPapaController::core_child_count() const {
  const engine::Transform* core = arrow_core.get();
  return core ? core->child_count() : 0;
}

void ArrowPapaController::lay_wall(std::int32_t row_length) {
  engine::Transform* core = arrow_core.get();
  if (!core) return;
  const std::int32_t extra_layers = wall_extra_layers(core->child_count(), row_length);
  // The highest child index that gets a place; an empty swarm gives -1 and skips the loop. With 60
  // counted, a cap of 50 and 50 children it is 49: child 49 takes place 0 and child 0 place 49, so
  // the places fill in the order consume_arrows spends arrows.
  const std::int32_t first = std::min({arrow_number, show_arrow_full_number, core->child_count()}) - 1;
  std::int32_t order = 0;
  for (std::int32_t k = first; k >= 0; --k, ++order) {
    engine::Transform& arrow = core->child(k);
    arrow.set_local_position(wall_position(order, row_length, extra_layers, arrow_spacing));
  }
}

void ArrowPapaController::reset_core(bool position) {
  engine::Transform* core = arrow_core.get();
  if (!core) return;
  if (auto* box = core->game_object().get_component<engine::BoxCollider>()) box->set_center(engine::Vec3(0.0f));
  core->set_local_scale({1.0f, 1.0f, arrow_core_scale_z_axis});
  // Without position the core stays where steering left it, as create_hundred_arrow needs in
  // mid-run.
  if (position) core->set_local_position(k_core_position);
}

}  // namespace ZandrelSkyvane

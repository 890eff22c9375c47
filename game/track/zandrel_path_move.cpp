/*
 * Drives an object along a list of waypoints, one step per update. init_path_move places it on the
 * first waypoint and makes that the target. update then counts down wait_time, steps towards the
 * target and measures the gap that is left; once the gap is within judge_distance, arrive picks
 * the next waypoint. Running past the end of the list goes through end_of_list, where repeat_type
 * decides whether the walk jumps back, turns round or stops. index, add_num and target carry the
 * walk from one frame to the next.
 */
#include "game/track/zandrel_path_move.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace ZandrelSkyvane {
namespace {

// Moves at most max_step along the straight line and lands exactly on `to` when it is within
// reach: with a gap of 10 and a step of 3 it covers 3/10 of the gap. The zero test keeps the
// division below from running on an empty gap.
engine::Vec3 move_towards(engine::Vec3 from, engine::Vec3 to, float max_step) {
  const engine::Vec3 gap = to - from;
  const float distance = glm::length(gap);
  if (distance <= max_step || distance == 0.0f) return to;
  return from + gap / distance * max_step;
}

int waypoint_count(const ZandrelPathDefind& waypoints) { return static_cast<int>(waypoints.pathPoints.size()); }

}  // namespace

void ZandrelPathMove::init_path_move(engine::Ref<ZandrelPathDefind> _path) {
  if (_path) path = _path;
  const ZandrelPathDefind* waypoints = path.get();
  // The first waypoint is read unchecked otherwise: refuse rather than walk towards nothing.
  if (!waypoints || waypoints->pathPoints.empty()) {
    engine::log_error("ZandrelPathMove on \"" + game_object().name() + "\": " +
                      (waypoints ? "the path has no waypoints" : "no path") + "; not started");
    return;
  }
  // The object is put on its own target, so the first update that gets past the wait counts as an
  // arrival and moves index on to 1.
  index = 0;
  target = waypoints->pathPoints.front();
  if (const engine::Transform* first = target.get()) transform().set_position(first->position());
}

void ZandrelPathMove::update() {
  const float frame_time = time().delta_time;
  // Zero still counts as waiting, so even a wait_time of 0 uses up one update before the first
  // step.
  if (wait_time >= 0.0f) {
    wait_time -= frame_time;
    return;
  }
  const ZandrelPathDefind* waypoints = path.get();
  const engine::Transform* goal = target.get();
  // An emptied list has nothing to step to or jump back to.
  if (!waypoints || waypoints->pathPoints.empty() || !goal || !is_move) return;
  step(goal->position(), frame_time);
  // Measured after the step, so a waypoint reached in this frame is handled in this frame.
  now_distance = glm::distance(transform().position(), goal->position());
  if (now_distance <= judge_distance) arrive(*waypoints);
}

void ZandrelPathMove::step(engine::Vec3 goal, float frame_time) {
  const engine::Vec3 here = transform().position();
  switch (move_type) {
    case ZandrelMoveType::MoveTowards:
      transform().set_position(move_towards(here, goal, frame_time * move_speed));
      break;
    case ZandrelMoveType::Lerp:
      // Covers a fraction of the remaining gap, so steps shrink as the goal nears and
      // judge_distance ends the approach. The clamp keeps a long frame from overshooting.
      transform().set_position(here + (goal - here) * std::clamp(frame_time * move_speed, 0.0f, 1.0f));
      break;
  }
}

void ZandrelPathMove::arrive(const ZandrelPathDefind& waypoints) {
  index += add_num;
  if (index >= waypoint_count(waypoints)) {
    end_of_list(waypoints);
  } else if (index <= 0) {
    // Only a backward walk gets here: it has reached the front of the list and turns forward
    // again.
    index = 0;
    add_num = 1;
  }
  // Past the end with None, and on a list that lost waypoints meanwhile: the target stays.
  if (index >= waypoint_count(waypoints)) return;
  target = waypoints.pathPoints[static_cast<std::size_t>(index)];
}

void ZandrelPathMove::end_of_list(const ZandrelPathDefind& waypoints) {
  engine::log_debug("move on list end");
  switch (repeat_type) {
    case ZandrelRepeatType::SimpleRepeat:
      index = 0;
      add_num = 1;
      if (const engine::Transform* first = waypoints.pathPoints.front().get())
        transform().set_position(first->position());
      break;
    case ZandrelRepeatType::PingPong:
      // With 3 waypoints index arrives here as 3 and goes back to 2, the waypoint just reached.
      // The next update therefore arrives again at once and moves on to 1.
      add_num = -1;
      index -= 1;
      break;
    case ZandrelRepeatType::Single:
      index = 0;
      add_num = 1;
      is_move = false;
      break;
    case ZandrelRepeatType::None:
    default:
      is_move = false;
      break;
  }
  // Called last, so the listener already sees the new index, direction and is_move.
  if (OnMoveEnd) OnMoveEnd(game_object());
}

}  // namespace ZandrelSkyvane

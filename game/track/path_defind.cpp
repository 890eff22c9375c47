/*
 * Flattens the road pieces listed by the MapHelper into one list of points, ten for each usable
 * segment, sampled from a quadratic Bezier curve. It runs once on awake, so the helper link and
 * the road must be in place by then.
 */
#include "game/track/path_defind.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/track/map_helper.hpp"
#include "game/track/road_helper.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr int k_segment_children = 3;

}  // namespace

void PathDefind::awake() { get_path(); }

void PathDefind::get_path() {
  // Starting afresh lets a second call replace the track instead of lengthening it.
  path = std::vector<engine::Vec3>();
  MapHelper* map = helper.get();
  if (!map) {
    engine::log_error("PathDefind on \"" + game_object().name() + "\": no MapHelper; the track is empty");
    return;
  }
  path.reserve(map->path_list.size() * k_points_per_segment);
  for (const engine::Ref<RoadHelper>& piece : map->path_list) {
    if (!piece) continue;
    for (const engine::Ref<engine::Transform>& holder : piece->helper) {
      // A short holder would read past its children; it is left out rather than guessed at.
      if (!holder || holder->child_count() < k_segment_children) {
        engine::log_error("PathDefind: a segment holder of \"" + piece->game_object().name() +
                          "\" is gone or has fewer than three points; skipped");
        continue;
      }
      const engine::Vec3 start = holder->child(0).position();
      const engine::Vec3 center = holder->child(1).position();
      const engine::Vec3 end = holder->child(2).position();
      // Starts at 1, giving t = 0.1 to 1.0: a segment's start is left out, so a joint shared with
      // the segment before appears once.
      for (int k = 1; k <= k_points_per_segment; ++k)
        path.push_back(GetBezierPoint(static_cast<float>(k) / static_cast<float>(k_points_per_segment), start,
                                      center, end));
    }
  }
}

// At t = 0.5 the weights are 0.25 for start, 0.5 for center and 0.25 for end.
engine::Vec3 PathDefind::GetBezierPoint(float t, engine::Vec3 start, engine::Vec3 center, engine::Vec3 end) {
  const float u = 1.0f - t;
  return 2.0f * t * u * center + u * u * start + t * t * end;
}

}  // namespace ZandrelSkyvane

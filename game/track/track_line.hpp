#pragma once
// The sampled track as a line measured by distance from its first point, so map files can place
// gates, enemies and the check point "at" a distance and face them along the track.
#include <vector>

#include "engine/core/math.hpp"

namespace ZandrelSkyvane {

struct TrackPose {
  engine::Vec3 position{0.0f};
  // Degrees about y that turn +z onto the track's direction there.
  float yaw = 0.0f;
};

class TrackLine {
 public:
  explicit TrackLine(std::vector<engine::Vec3> points);

  const std::vector<engine::Vec3>& points() const { return points_; }
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  // Clamped to the ends; the direction of a point is that of the stretch it lies on.
  TrackPose pose_at(float distance) const;
  TrackPose end_pose() const { return pose_at(length()); }

 private:
  std::vector<engine::Vec3> points_;
  std::vector<float> lengths_;  // distance of each point from the first
};

}  // namespace ZandrelSkyvane

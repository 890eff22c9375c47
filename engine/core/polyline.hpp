#pragma once
// Straight segments through a list of points, looked up by arc length for constant-speed motion.
#include <cstddef>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Polyline {
 public:
  Polyline() = default;
  explicit Polyline(std::vector<Vec3> points);

  float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
  // d is clamped to [0, length()]; an empty polyline gives the origin.
  Vec3 point_at_distance(float d) const;
  // t is a fraction of the arc length, clamped to [0, 1].
  Vec3 point_at_fraction(float t) const;
  const std::vector<Vec3>& points() const { return points_; }
  bool empty() const { return points_.empty(); }

 private:
  std::size_t segment_end(float d) const;

  std::vector<Vec3> points_;
  // cumulative_[i] is the arc length from the first point to points_[i].
  std::vector<float> cumulative_;
  mutable std::size_t last_end_ = 0;  // the previous lookup's answer, where the next one starts
};

}  // namespace engine

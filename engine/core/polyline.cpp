/*
 * Precomputes running arc lengths so that a position is found by binary search and interpolation
 * within one segment.
 */
#include "engine/core/polyline.hpp"

#include <algorithm>
#include <utility>

namespace engine {

Polyline::Polyline(std::vector<Vec3> points) : points_(std::move(points)) {
  cumulative_.reserve(points_.size());
  float total = 0.0f;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) total += glm::distance(points_[i - 1], points_[i]);
    cumulative_.push_back(total);
  }
}

Vec3 Polyline::point_at_distance(float d) const {
  if (points_.empty()) return Vec3(0.0f);
  const float clamped = std::clamp(d, 0.0f, length());
  // Taking the first point strictly beyond d means a zero-length segment is never chosen.
  const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), clamped);
  // At the full length no entry lies beyond, so the last point is returned.
  if (it == cumulative_.end()) return points_.back();
  const std::size_t end = static_cast<std::size_t>(it - cumulative_.begin());
  const std::size_t start = end - 1;
  // With cumulative lengths 0, 2 and 5, d = 3 picks the segment from 2 to 5 and gives t = 1/3.
  const float t = (clamped - cumulative_[start]) / (cumulative_[end] - cumulative_[start]);
  return glm::mix(points_[start], points_[end], t);
}

Vec3 Polyline::point_at_fraction(float t) const {
  return point_at_distance(std::clamp(t, 0.0f, 1.0f) * length());
}

}  // namespace engine

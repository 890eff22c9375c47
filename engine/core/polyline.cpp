#include "engine/core/polyline.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// How far a lookup walks from the previous answer before it searches the whole line.
constexpr int k_walk_steps = 4;

}  // namespace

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
  const std::size_t end = segment_end(clamped);
  if (end == cumulative_.size()) return points_.back();
  const std::size_t start = end - 1;
  const float t = (clamped - cumulative_[start]) / (cumulative_[end] - cumulative_[start]);
  return glm::mix(points_[start], points_[end], t);
}

// The first point strictly beyond d, so a zero-length segment is never chosen. Something moving
// along the line asks near where it asked last: a few steps from there come before the search.
std::size_t Polyline::segment_end(float d) const {
  const std::size_t size = cumulative_.size();
  std::size_t end = std::min(last_end_, size);
  for (int step = 0; step < k_walk_steps; ++step) {
    if (end < size && cumulative_[end] <= d)
      ++end;
    else if (end > 0 && cumulative_[end - 1] > d)
      --end;
    else
      return last_end_ = end;
  }
  const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
  return last_end_ = static_cast<std::size_t>(it - cumulative_.begin());
}

Vec3 Polyline::point_at_fraction(float t) const {
  return point_at_distance(std::clamp(t, 0.0f, 1.0f) * length());
}

}  // namespace engine

#include "game/track/track_line.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace ZandrelSkyvane {
namespace {

// Stretches shorter than this (doubled points) give no direction of their own.
constexpr float k_min_stretch = 1e-6f;

float yaw_of(engine::Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

}  // namespace

TrackLine::TrackLine(std::vector<engine::Vec3> points) : points_(std::move(points)) {
  lengths_.reserve(points_.size());
  float total = 0.0f;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) total += glm::distance(points_[i - 1], points_[i]);
    lengths_.push_back(total);
  }
}

TrackPose TrackLine::pose_at(float distance) const {
  if (points_.empty()) return {};
  if (points_.size() == 1) return {points_.front(), 0.0f};
  const float d = std::clamp(distance, 0.0f, length());
  // The first stretch that ends at or beyond d.
  const auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), d);
  std::size_t end = static_cast<std::size_t>(it - lengths_.begin());
  if (end >= points_.size()) end = points_.size() - 1;
  const std::size_t begin = end - 1;
  const float stretch = lengths_[end] - lengths_[begin];
  const float f = stretch > k_min_stretch ? (d - lengths_[begin]) / stretch : 0.0f;
  TrackPose pose;
  pose.position = glm::mix(points_[begin], points_[end], f);
  // Look for a stretch with a direction, forward first, then back.
  for (std::size_t i = end; i < points_.size(); ++i)
    if (const engine::Vec3 step = points_[i] - points_[i - 1]; glm::length(step) > k_min_stretch) {
      pose.yaw = yaw_of(step);
      return pose;
    }
  for (std::size_t i = begin; i > 0; --i)
    if (const engine::Vec3 step = points_[i] - points_[i - 1]; glm::length(step) > k_min_stretch) {
      pose.yaw = yaw_of(step);
      return pose;
    }
  return pose;
}

}  // namespace ZandrelSkyvane

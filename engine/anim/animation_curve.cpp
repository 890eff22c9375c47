/*
 * Evaluates keyframed scalar curves, either smoothly by cubic Hermite segments or as steps. Both
 * lookups are binary searches, which rely on the constructor and add_key keeping the keys in time
 * order. Tangents are worked out from neighbouring keys at each evaluation, so adding a key leaves
 * nothing stale.
 */
#include "engine/anim/animation_curve.hpp"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

bool earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Keys at the same time give a flat slope instead of a division by zero.
float slope(const Keyframe& a, const Keyframe& b) {
  const float dt = b.time - a.time;
  return dt > 0.0f ? (b.value - a.value) / dt : 0.0f;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), earlier);
}

void AnimationCurve::add_key(Keyframe key) {
  // upper_bound places the key after those of equal time, matching the stable sort in the
  // constructor.
  keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, earlier), key);
}

float AnimationCurve::start_time() const { return keys_.empty() ? 0.0f : keys_.front().time; }
float AnimationCurve::end_time() const { return keys_.empty() ? 0.0f : keys_.back().time; }

float AnimationCurve::smooth_tangent(std::size_t i) const {
  if (i == 0 || i + 1 >= keys_.size()) return 0.0f;
  // For keys (0, 0), (1, 5) and (3, 6) the middle tangent is 6 / 3 = 2.
  return slope(keys_[i - 1], keys_[i + 1]);
}

float AnimationCurve::out_tangent(std::size_t i) const {
  if (keys_[i].tangent == Tangent::Linear) return i + 1 < keys_.size() ? slope(keys_[i], keys_[i + 1]) : 0.0f;
  return smooth_tangent(i);
}

float AnimationCurve::in_tangent(std::size_t i) const {
  if (keys_[i].tangent == Tangent::Linear) return i > 0 ? slope(keys_[i - 1], keys_[i]) : 0.0f;
  return smooth_tangent(i);
}

// Between smooth keys (0, 0) and (1, 10), t = 0.25 gives 1.5625; with both keys linear it gives
// 2.5.
float AnimationCurve::evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  const Keyframe probe{t};
  // keys_[i - 1].time <= t < keys_[i].time, so the segment has a positive length.
  const auto i = static_cast<std::size_t>(
      std::distance(keys_.begin(), std::upper_bound(keys_.begin(), keys_.end(), probe, earlier)));
  const Keyframe& a = keys_[i - 1];
  const Keyframe& b = keys_[i];
  const float h = b.time - a.time;
  const float s = (t - a.time) / h;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, while s runs from 0 to 1, hence the factor h.
  return h00 * a.value + h10 * h * out_tangent(i - 1) + h01 * b.value + h11 * h * in_tangent(i);
}

float AnimationCurve::evaluate_step(float t) const {
  if (keys_.empty()) return 0.0f;
  const Keyframe probe{t};
  // The first key later than t; the one before it holds the value, and with equal times that is
  // the last added.
  const auto after = std::upper_bound(keys_.begin(), keys_.end(), probe, earlier);
  return after == keys_.begin() ? keys_.front().value : std::prev(after)->value;
}

}  // namespace engine

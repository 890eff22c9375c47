#pragma once
#include <cstddef>
#include <vector>

namespace engine {

enum class Tangent {
  // Cubic Hermite: an inner key takes the slope between its two neighbours, an end key is flat so
  // the curve meets its clamped ends without a kink.
  Smooth,
  // The key's tangent on each side is the slope of the straight line to the neighbour on that side;
  // a segment between two linear keys is a straight line.
  Linear,
};

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  Tangent tangent = Tangent::Smooth;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are kept sorted by time; keys of equal time keep their order (the later one wins from its time on).
  AnimationCurve(std::vector<Keyframe> keys);  // NOLINT: implicit so a key list reads as a curve

  void add_key(Keyframe key);
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  float start_time() const;
  float end_time() const;

  // 0 without keys; the first key's value before it and the last key's value after it.
  float evaluate(float t) const;
  // The value of the last key at or before t (the first key's before it), as a step function.
  float evaluate_step(float t) const;

 private:
  float out_tangent(std::size_t i) const;
  float in_tangent(std::size_t i) const;
  float smooth_tangent(std::size_t i) const;

  std::vector<Keyframe> keys_;
};

}  // namespace engine

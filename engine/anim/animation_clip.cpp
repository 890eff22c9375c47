/*
 * Builds tracks from key lists and works out how long a clip lasts.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>
#include <utility>

namespace engine {

// Splits each vector key into three scalar keys with the same time and tangent, so the axes stay
// in step.
AnimationTrack AnimationTrack::vector(std::string path, AnimatedProperty property, const std::vector<Vec3Key>& keys) {
  AnimationTrack track{std::move(path), property, {}, {}, {}};
  for (const Vec3Key& k : keys) {
    track.x.add_key({k.time, k.value.x, k.tangent});
    track.y.add_key({k.time, k.value.y, k.tangent});
    track.z.add_key({k.time, k.value.z, k.tangent});
  }
  return track;
}

AnimationTrack AnimationTrack::scalar(std::string path, AnimatedProperty property, AnimationCurve curve) {
  return AnimationTrack{std::move(path), property, std::move(curve), {}, {}};
}

float AnimationClip::duration() const {
  if (length > 0.0f) return length;
  float end = 0.0f;
  for (const AnimationTrack& track : tracks)
    for (const AnimationCurve* curve : {&track.x, &track.y, &track.z}) end = std::max(end, curve->end_time());
  for (const AnimationEvent& event : events) end = std::max(end, event.time);
  return end;
}

}  // namespace engine

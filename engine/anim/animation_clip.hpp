#pragma once
// Clips are plain data so scene builders and map files can describe them; animators share them
// as std::shared_ptr<const AnimationClip>. Members that need no value carry {} so designated
// initialisers may leave them out under -Wextra.
#include <string>
#include <vector>

#include "engine/anim/animation_curve.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class AnimatedProperty {
  LocalPosition,
  LocalRotation,  // Euler degrees
  LocalScale,
  Alpha,   // the target's CanvasGroup; reads the x curve
  Active,  // the target's active flag, stepped: on while the x curve's last key so far is above 0.5
};

struct Vec3Key {
  float time = 0.0f;
  Vec3 value{0.0f};
  Tangent tangent = Tangent::Smooth;
};

struct AnimationTrack {
  // Child path from the animated object, "Panel/Button"; "" is the animated object itself.
  std::string path{};
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  // A curve without keys leaves that axis as it is.
  AnimationCurve x{}, y{}, z{};

  // All three axes of a vector property from one key list.
  static AnimationTrack vector(std::string path, AnimatedProperty property, const std::vector<Vec3Key>& keys);
  static AnimationTrack scalar(std::string path, AnimatedProperty property, AnimationCurve curve);
};

struct AnimationEvent {
  float time = 0.0f;
  // Sent to the animated object: GameObject::send(message).
  std::string message{};
};

struct AnimationClip {
  std::string name{};
  // 0 or less: up to the latest key or event.
  float length = 0.0f;
  bool loop = false;
  std::vector<AnimationTrack> tracks{};
  std::vector<AnimationEvent> events{};

  float duration() const;
};

}  // namespace engine

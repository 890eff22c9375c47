#pragma once
#include "engine/core/component.hpp"
#include "engine/core/tween.hpp"

namespace engine {

class GameObject;

// Fades a UI subtree as one: widgets multiply their colour alpha by every group above them.
// A group that does not block raycasts lets the pointer through its whole subtree; a group that
// is not interactable still blocks, but its buttons and fields do not respond. Disabled groups count for nothing.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void set_alpha(float alpha) { alpha_ = alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha; }
  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  bool blocks_raycasts() const { return blocks_raycasts_; }
  void set_blocks_raycasts(bool on) { blocks_raycasts_ = on; }

  // Tweens alpha from its current value (default ease); the tween is owned by this object.
  Tween fade(float to, float duration);

  // Over the object itself and all its ancestors.
  static float alpha_at(const GameObject& object);
  static bool interactable_at(const GameObject& object);
  static bool blocks_raycasts_at(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
};

}  // namespace engine

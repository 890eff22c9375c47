#pragma once
#include "engine/core/component.hpp"

namespace engine {

// Fades a UI subtree as one: widgets multiply their colour alpha by every group above them.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void set_alpha(float alpha) { alpha_ = alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha; }
  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  bool blocks_raycasts() const { return blocks_raycasts_; }
  void set_blocks_raycasts(bool on) { blocks_raycasts_ = on; }

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
};

}  // namespace engine

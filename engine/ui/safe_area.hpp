#pragma once
// Keeps its object's rectangle on the part of the screen nothing covers: the parent's rectangle
// less the Input's safe insets. Meant for a child of a root canvas: the widgets anchored inside
// it keep clear of a notch or a home bar, while the canvas and what fills it still reach the
// screen's edges.
#include "engine/core/component.hpp"
#include "engine/input/input.hpp"

namespace engine {

class SafeArea : public Component {
 public:
  void awake() override;
  // A resize or a turn of the phone may move the insets in any frame.
  void update() override;

 private:
  void fit();

  ScreenInsets fitted_;
  float fitted_scale_ = 0.0f;
};

}  // namespace engine

#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace ZandrelSkyvane {

class ShopLayerHelper;

// One of the shop's two stage turn buttons: it acts on press, not on release, and turns the stage
// while held until the finger lifts or leaves it. Needs a Button on its object. (The start button
// stays a plain click: it hides itself on press, which would leave its release nothing to hit.)
class ButtonHelper : public engine::Component {
 public:
  void awake() override;

  void OnPointerDown();
  void OnPointerUp();
  void OnPointerExit();

  bool is_left = false;
  engine::Ref<ShopLayerHelper> papa;
};

}  // namespace ZandrelSkyvane

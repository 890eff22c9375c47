#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace ZandrelSkyvane {

class ShopLayerHelper;

// A button that acts on press, not on release. The HUD's start button (`on_main`) starts the run,
// so the finger that pressed it is already down to steer; a shop turn button turns the stage
// while held until the finger lifts or leaves it. Needs a Button on its object.
class ButtonHelper : public engine::Component {
 public:
  void awake() override;

  void OnPointerDown();
  void OnPointerUp();
  void OnPointerExit();

  bool on_main = false;
  bool is_left = false;
  engine::Ref<ShopLayerHelper> papa;
};

}  // namespace ZandrelSkyvane

#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace ZandrelSkyvane {

class ShopLayerHelper;

// A button that acts on press rather than on release: the HUD's start button (`on_main`), or one
// of the shop's two stage turn buttons, which turn the stage while held. Needs a Button on its
// object.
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

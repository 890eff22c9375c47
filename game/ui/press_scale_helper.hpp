#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/tween.hpp"

namespace ZandrelSkyvane {

// The pressed look of a button: its object shrinks a little while held and springs back from
// the pressed size on release, so even a press and release in one frame shows. Needs a Button
// on the same object.
class PressScaleHelper : public engine::Component {
 public:
  void awake() override;

  // The scale the button returns to.
  engine::Vec3 rest_scale{1.0f};
  float pressed_factor = 0.92f;
  float press_duration = 0.06f;
  float release_duration = 0.12f;

 private:
  void press();
  void release();
  void scale(engine::Vec3 from, engine::Vec3 to, float duration);

  engine::Tween tween;
  bool held = false;
};

}  // namespace ZandrelSkyvane

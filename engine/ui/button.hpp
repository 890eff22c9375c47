#pragma once
#include "engine/core/component.hpp"
#include "engine/core/listeners.hpp"

namespace engine {

// A pressable area: its object's rectangle. The UI system sends pointer-down on a press,
// pointer-exit each time the held pointer leaves it, pointer-up on release, then click when the
// release is over it too. A button that is not interactable gets none of these.
class Button : public Component {
 public:
  void awake() override;

  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  // Interactable, enabled and active, under no group that is not interactable.
  bool is_interactable() const;
  // Held down with the pointer over it, for a pressed look.
  bool pressed() const { return pressed_; }

  Listeners<>& on_click() { return on_click_; }
  Listeners<>& on_pointer_down() { return on_pointer_down_; }
  Listeners<>& on_pointer_up() { return on_pointer_up_; }
  Listeners<>& on_pointer_exit() { return on_pointer_exit_; }

 private:
  friend class UiSystem;
  Listeners<> on_click_;
  Listeners<> on_pointer_down_;
  Listeners<> on_pointer_up_;
  Listeners<> on_pointer_exit_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine

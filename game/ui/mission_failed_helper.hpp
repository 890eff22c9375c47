#pragma once
#include "engine/core/component.hpp"

namespace ZandrelSkyvane {

// The failure screen: reports the loss and reloads the same map on restart.
class MissionFailedHelper : public engine::Component {
 public:
  void awake() override;
  void on_enable() override;

  void on_layer_in_stage();
  // Ignored until the screen is in, and after the first tap, so the loss is always reported once.
  void on_click_restart();
  void on_layer_out_stage();

 private:
  bool is_in = false;
};

}  // namespace ZandrelSkyvane

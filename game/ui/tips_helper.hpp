#pragma once
#include "engine/core/component.hpp"

// On the tip pop-up: it fades out over 1.5 s and then removes itself.
class TipsHelper : public engine::Component {
 public:
  void start() override;

  void destory_self();
};

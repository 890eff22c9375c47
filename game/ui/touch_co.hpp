#pragma once
#include <string>

#include "engine/core/component.hpp"

// An invisible area that opens the about box on the ninth of a run of taps, each at most 0.5 s
// of game time after the one before. Needs an image and a button on its object.
class TouchCo : public engine::Component {
 public:
  void awake() override;

  void TouchDown();

  // The about box's template path.
  std::string _aboutTemplate;

 protected:
  int mNum = 0;
  double _laseTime = 0.0;
};

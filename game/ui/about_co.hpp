#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Text;
}

// The about box: shows the host bridge's version and closes on a tap, but not in its first
// second, so the taps that opened it cannot close it at once.
class AboutCo : public engine::Component {
 public:
  void start() override;

  void OnInit();
  void onClickBtn();

  engine::Ref<engine::Text> _verText;
};

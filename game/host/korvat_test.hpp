#pragma once
// A panel whose buttons drive the host bridge by hand.
#include "engine/core/component.hpp"

class KorvatTest : public engine::Component {
 public:
  void BtnEvent_ShowBanner(int num);
  void BtnEvent_CloseBanner(int num);
  void BtnEvent_ShowChaPing();
  void BtnEvent_ShowVideo();
  void VideoCallback();
};

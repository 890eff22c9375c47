#pragma once
// What a phone's host draws over the game, made of our own UI on a canvas above every other:
// a rewarded video with a countdown and a close button, a banner strip along the bottom, and an
// interstitial with a close button. The video and the interstitial cover the game and take its
// taps; the banner only covers its strip. Built on first use; survives scene loads.
#include <functional>

#include "engine/core/object.hpp"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace app {

class HostScreens {
 public:
  // Names of the close buttons, for scripts and tests.
  static constexpr const char* k_video_close = "host_video_close";
  static constexpr const char* k_interstitial_close = "host_interstitial_close";

  HostScreens(engine::World& world, std::function<void()> video_closed);

  void show_banner(bool shown);
  void show_video(int seconds_left);
  void hide_video();
  void show_interstitial();
  bool video_shown() const;

 private:
  void build();

  engine::World& world_;
  std::function<void()> video_closed_;
  engine::Ref<engine::Text> countdown_;
  engine::GameObject* banner_ = nullptr;
  engine::GameObject* video_ = nullptr;
  engine::GameObject* interstitial_ = nullptr;
};

}  // namespace app

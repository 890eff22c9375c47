#pragma once
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/data/level_type.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ZandrelSkyvane {

class UpgradeAnimationHelper;

// One upgrade button of the start screen. After each refresh it is for coins (affordable: the
// price shows), for a video (not affordable, the run's video offer still open: the free badge
// shows) or unavailable (grey face; a tap only shows the tip).
class UpgradeHelper : public engine::Component {
 public:
  void start() override;

  void update_self();
  void on_click_me();
  // The rewarded video's callback: one level for free, and this run's video offer is used up.
  void show_video_success_with_upgrade();

  levelType type = levelType::Arrow;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::GameObject> free;
  engine::Ref<engine::Button> button;
  // [0] the face of an upgrade that can be had, [1] of one that cannot.
  std::array<std::string, 2> image_fram;
  // Its parent is the price panel, shown and hidden as a whole.
  engine::Ref<engine::Text> consume;
  engine::Ref<engine::Text> level;
  engine::Ref<UpgradeAnimationHelper> animation_helper;

 private:
  void set_price_panel(bool shown);
  void celebrate();
};

}  // namespace ZandrelSkyvane

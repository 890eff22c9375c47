#pragma once
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "game/run/run.hpp"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace ZandrelSkyvane {

// The success screen: advances the level, pays the level's reward plain or tripled after a
// rewarded video, lets the coins fly, then leaves and loads the next map.
class MissioinSuccessHelper : public engine::Component {
 public:
  void awake() override;
  void on_enable() override;

  // The HUD calls this right after it has activated the screen and started its in clip.
  void init_self(const RunOutcome& outcome);
  void on_click_default();
  void on_click_double();
  // The rewarded-video callback. Ignored once a reward has been paid on this opening.
  void show_video_success_with_double_rewarded();
  void on_item_in_stage();
  void on_item_out_stage();

  engine::Ref<engine::Text> double_get_text;
  engine::Ref<engine::Text> default_get_text;
  engine::Ref<engine::Animator> item;
  engine::Ref<engine::Animator> doub;
  engine::Ref<engine::Transform> def;

 private:
  engine::Routine leave();
  void fly_coins(engine::Transform* from);

  std::int32_t coin = 0;
  bool is_get = false;
  // Grows on every opening, so a video answered after its screen has closed pays nothing later.
  std::uint32_t opening = 0;
};

}  // namespace ZandrelSkyvane

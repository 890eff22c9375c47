#pragma once
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace ZandrelSkyvane {

// The settings panel: the sound, music and vibration switches, kept in the player record, a close
// button, the banner request and, for the partner store channel only, two more buttons.
class SetLayerHelper : public engine::Component {
 public:
  // Null outside the game scene.
  static SetLayerHelper* instance(engine::World& world);

  void awake() override;

  void init_self();
  void update_sound_state();
  void update_vibrate_state();
  void update_music_state();
  void on_click_sound();
  void on_click_vibrate();
  void on_click_music();
  void on_click_close();
  void on_click_yin();
  void on_click_ke();
  void on_set_layer_in_stage();
  void on_set_layer_out_stage();

  engine::Ref<engine::Image> sound_state;
  engine::Ref<engine::Image> vibrate_state;
  engine::Ref<engine::Image> music_state;
  // [0] on, [1] off.
  std::array<std::string, 2> state_fram;
  engine::Ref<engine::GameObject> ke;
  engine::Ref<engine::GameObject> btn_ke;
  engine::Ref<engine::GameObject> btn_lian;

 private:
  void show_switch(const engine::Ref<engine::Image>& picture, bool on);
};

}  // namespace ZandrelSkyvane

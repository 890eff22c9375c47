#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class AudioSource;
}

namespace ZandrelSkyvane {

// The entry screen: its start button opens the game scene.
class LoginController : public engine::Component {
 public:
  // Awake, not start: a tap can arrive in the frame start before the first start callbacks.
  void awake() override;

  void on_click_start();
  // Plays only while the sound switch is on and the holder knows the clip.
  void play_sound(const std::string& name);

 private:
  engine::Ref<engine::AudioSource> audio_player;
};

}  // namespace ZandrelSkyvane

#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/listeners.hpp"
#include "game/run/run.hpp"

namespace engine {
class Animator;
class InputField;
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

namespace ZandrelSkyvane {

class GameController;
class LandingCelebration;
class UpgradeHelper;

// The game scene's heads-up display and start screen: coin and level labels, the start button
// and the buttons around it, the result screens, and the user-interface sounds of every screen.
class GameUIController : public engine::Component {
 public:
  // Null outside the game scene.
  static GameUIController* instance(engine::World& world);

  void awake() override;
  void start() override;

  // Any count above 1 pulses the counter five times in all.
  void update_coin(bool show_coin, int count);
  void update_level();
  void hide_ui();
  void show_ui();
  void on_show_ui_finished();
  void on_click_start();
  void on_click_set();
  void on_click_shop();
  void on_click_more();
  // Only clicks: the no-adverts offer is the host's to make.
  void on_click_ad();
  // For the host's no-adverts purchase: no interstitial from now on.
  void on_ad_success();
  void clean_arrow();
  // The hidden developer panel: the 11th tap on its switch shows it, 12 more hide it again.
  void on_click_show();
  // Each reads the panel's input as a decimal 32-bit number; other text makes it do nothing.
  void on_change_level();
  void on_add_money();
  // Raises the arrow level (not saved) and lays the waiting swarm out anew.
  void on_add_one_arrow();
  // Each does nothing while a result screen is already up, so a run that ends twice pays once.
  void show_mission_success(const RunOutcome& outcome);
  void show_mission_failed();
  // A copy of the tip pop-up in the middle of the HUD; it fades out and goes by itself.
  void show_tips();
  // Only while the sound switch is on and the holder knows the clip.
  void play_sound(const std::string& name);

  bool can_start_game = false;
  engine::Ref<engine::Text> coin_text;
  engine::Ref<engine::Text> level_text;
  engine::Ref<engine::GameObject> btn_start;
  engine::Ref<engine::Transform> btn_set;
  engine::Ref<engine::Transform> btn_shop;
  engine::Ref<engine::Transform> btn_ad;
  engine::Ref<engine::Transform> btn_arrow;
  engine::Ref<engine::Transform> btn_coin;
  engine::Ref<engine::Transform> item_tips;
  engine::Ref<engine::Transform> item_hand;
  engine::Ref<engine::Animator> set_layer;
  engine::Ref<engine::Animator> shop_layer;
  engine::Ref<engine::Animator> success_layer;
  engine::Ref<engine::Animator> failed_layer;
  // Played between a won run's end and its success screen; without one the screen opens at once.
  engine::Ref<LandingCelebration> celebration;
  engine::Ref<engine::Animator> coin_player;
  engine::Ref<UpgradeHelper> arrow;
  engine::Ref<UpgradeHelper> coin;
  bool coin_video_time = true;
  bool arrow_video_time = true;
  engine::Ref<engine::GameObject> btn_more;
  engine::Ref<engine::GameObject> change_btn;
  engine::Ref<engine::InputField> input_helper;
  // The tip pop-up's template path.
  std::string tips;

 private:
  engine::Routine pulse_coin();
  // `sign` is +1 to slide the buttons away, -1 to bring them back.
  void slide_buttons(float sign, bool notify_when_done);
  bool result_screen_up() const;
  // Every run that ends opens the matching result screen, a won one after its celebration; every
  // one closed brings the HUD back.
  void on_run_ended(const RunOutcome& outcome);
  engine::Subscription<const RunOutcome&> run_ended;
  engine::Subscription<> run_closed;
  // A run about to start slides the buttons away.
  engine::Subscription<> run_starting;
  // What a track enemy pays pulses the counter once.
  engine::Subscription<> run_paid;
  // The record's coins: a gain sounds, every change shows on the counter.
  engine::Subscription<> coins_gained;
  engine::Subscription<> coins_changed;

  // The input as a number, when it is one.
  std::optional<std::int32_t> typed_number() const;

  engine::Ref<engine::AudioSource> audio_player;
  std::int32_t nums = 0;
  bool show_btn = false;
};

}  // namespace ZandrelSkyvane

/*
 * Pays out a won level, at most one reward for each opening. init_self works out the amounts,
 * on_enable holds presses back until on_item_in_stage releases them, and a tap then either pays at
 * once or waits for a video. Both ways of paying go through is_get and then leave(), whose out
 * clip leads to on_item_out_stage and the closing of the screen. The clips reach the two stage
 * methods by the names given to expose(), so those strings must match on both sides.
 */
#include "game/ui/missioin_success_helper.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/saturate.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/host/korvat_ads_manager.hpp"
#include "game/host/td_scenes.hpp"
#include "game/state/holder.hpp"
#include "game/ui/close_result_screen.hpp"
#include "game/ui/coin_animation.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/result_screen_presses.hpp"
#include "game/ui/shop_item_helper.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr int k_reward_multiple = 3;
constexpr int k_coin_picture = 0;
constexpr int k_coin_waves = 10;
constexpr int k_pulses = 5;
constexpr double k_leave_delay = 1.0;
constexpr const char* k_video_event = "观看激励视频";
constexpr const char* k_video_key = "结算三倍领取";
constexpr const char* k_event_value = "1";
constexpr const char* k_out_state = "SuccessLayerOutClip";
constexpr const char* k_item_state = "SuccessItemClip";
constexpr const char* k_double_state = "SuccessDoubleGetClip";
constexpr const char* k_hidden_state = "outStage";

void play(const engine::Ref<engine::Animator>& animator, const char* state) {
  if (animator) animator->play(state);
}

}  // namespace

void MissioinSuccessHelper::awake() {
  expose("on_item_in_stage", [this] { on_item_in_stage(); });
  expose("on_item_out_stage", [this] { on_item_out_stage(); });
}

void MissioinSuccessHelper::init_self(const RunOutcome& outcome) {
  Holder* holder = Holder::instance(world());
  if (!holder) {
    engine::log_error("MissioinSuccessHelper: no Holder; the level cannot advance");
    return;
  }
  PlayerData& data = holder->player_data;
  ++opening;
  if (!holder->show) holder->show = true;
  // The count's parity decides: a join_game_num of 4 makes the call, 5 skips it. on_item_in_stage
  // raises the count after this test, and data.remove turns the call off whatever the count.
  if (!data.remove && holder->join_game_num % 2 == 0) KorvatAdsManager::ShowChaPing(world());

  // The flow has reported the won level and moved the record on (GameController::on_run_ended).
  is_get = false;
  coin = outcome.reward();
  if (default_get_text) default_get_text->set_text(std::to_string(coin));
  // A reward of 40 shows 40 and 120. The product saturates instead of wrapping, and the video
  // payment repeats the same sum, so label and payout agree.
  if (double_get_text) double_get_text->set_text(std::to_string(engine::saturating_mul(coin, k_reward_multiple)));
}

void MissioinSuccessHelper::fly_coins(engine::Transform* from) {
  CoinAnimation* coins = CoinAnimation::Instance(world());
  GameUIController* hud = GameUIController::instance(world());
  // A missing end point costs the animation alone: the callers carry on and the payment does not
  // depend on it.
  if (!coins || !hud || !hud->coin_player) {
    engine::log_error("MissioinSuccessHelper: no coin animation or coin counter to fly the coins to");
    return;
  }
  coins->getPlay(k_coin_picture, k_coin_waves, from, &hud->coin_player->transform(), false, nullptr);
}

void MissioinSuccessHelper::on_click_default() {
  if (is_get) return;
  // Set before anything is paid, so another tap on either button during the leave delay stops at
  // the check above.
  is_get = true;
  fly_coins(def.get());
  if (Holder* holder = Holder::instance(world())) holder->player_data.add_coin(coin);
  if (GameUIController* hud = GameUIController::instance(world())) hud->update_coin(true, k_pulses);
  start_routine(leave());
}

void MissioinSuccessHelper::on_click_double() {
  if (is_get) return;
  fly_coins(doub ? &doub->transform() : nullptr);
  TdScenes::event_custom(world(), k_video_event, k_video_key, k_event_value);
  const engine::Ref<MissioinSuccessHelper> self(this);
  // Copied now because init_self may have raised opening by the time the callback runs: asked on 3
  // and answered on 4, the numbers differ and nothing is paid.
  const std::uint32_t asked_on = opening;
  KorvatAdsManager::ShowVideo(world(), [self, asked_on] {
    if (self && self->opening == asked_on) self->show_video_success_with_double_rewarded();
  });
}

void MissioinSuccessHelper::show_video_success_with_double_rewarded() {
  // The plain reward may have been taken while the video played: pay one reward only.
  if (is_get) return;
  is_get = true;
  if (Holder* holder = Holder::instance(world()))
    holder->player_data.add_coin(engine::saturating_mul(coin, k_reward_multiple));
  if (GameUIController* hud = GameUIController::instance(world())) hud->update_coin(true, k_pulses);
  start_routine(leave());
}

engine::Routine MissioinSuccessHelper::leave() {
  // Counted in real time, so a changed game speed does not stretch the second before the out clip.
  co_await engine::wait_real_seconds(k_leave_delay);
  if (auto* animator = game_object().get_component<engine::Animator>()) animator->play(k_out_state);
}

void MissioinSuccessHelper::on_enable() { take_presses(game_object(), false); }

void MissioinSuccessHelper::on_item_in_stage() {
  take_presses(game_object(), true);
  play(item, k_item_state);
  play(doub, k_double_state);
  // More skins may be due now that a level is won.
  for (ShopItemHelper* cell : world().find_objects_of_type<ShopItemHelper>(true)) cell->update_self();
  if (Holder* holder = Holder::instance(world())) ++holder->join_game_num;
}

void MissioinSuccessHelper::on_item_out_stage() {
  play(item, k_hidden_state);
  play(doub, k_hidden_state);
  close_result_screen(game_object());
}

}  // namespace ZandrelSkyvane

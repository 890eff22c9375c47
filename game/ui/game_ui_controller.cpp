/*
 * Drives the start screen, the coin and level labels and the result screens from two sources:
 * events of the run and the player record, subscribed to in awake, and button clicks. A run's
 * start slides the buttons away and its closing slides them back; after a run, a start tap counts
 * only once that return slide is done. A run's end opens one result screen, a win going through
 * the celebration first when there is one. Player data comes from the Holder, so with no Holder
 * the labels keep their text.
 */
#include "game/ui/game_ui_controller.hpp"

#include <algorithm>
#include <limits>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/ease.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/tween_system.hpp"
#include "engine/core/world.hpp"
#include "engine/core/world_slot.hpp"
#include "engine/data/decimal.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/game_controller.hpp"
#include "game/host/korvat_ads_manager.hpp"
#include "game/state/holder.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/ui/landing_celebration.hpp"
#include "game/ui/missioin_success_helper.hpp"
#include "game/ui/upgrade_animation_helper.hpp"
#include "game/ui/upgrade_helper.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_click_clip = "click";
constexpr const char* k_obtain_coin_clip = "obtainCoin";
constexpr const char* k_win_clip = "win";
constexpr const char* k_lose_clip = "lose";
constexpr const char* k_show_coin_state = "ShowCoinClip";
constexpr const char* k_success_in_state = "SuccessLayerInClip";
constexpr const char* k_failed_in_state = "FailedLayerInClip";
constexpr const char* k_no_upgrade_state = "UpgradeAnimationNon";
constexpr const char* k_set_in_state = "SetLayerInClip";
constexpr const char* k_shop_in_state = "ShopLayerInClip";
constexpr int k_extra_pulses = 4;
constexpr double k_pulse_interval = 0.21;
constexpr float k_slide_duration = 0.5f;
constexpr float k_slide_set = 400.0f;
constexpr float k_slide_side = 400.0f;
// On the 1080-wide reference canvas the arrow slot at x -230 goes to -830, well past the left edge
// at -540.
constexpr float k_slide_upgrade = 600.0f;
constexpr std::int32_t k_taps_to_show = 11;
constexpr std::int32_t k_taps_to_hide_below = -1;

PlayerData* player_data(engine::World& world) {
  Holder* holder = Holder::instance(world);
  return holder ? &holder->player_data : nullptr;
}

void set_active(const engine::Ref<engine::Transform>& t, bool active) {
  if (t) t->game_object().set_active(active);
}

}  // namespace

GameUIController* GameUIController::instance(engine::World& world) {
  return engine::world_slot<GameUIController>(world).get();
}

void GameUIController::awake() {
  // instance() reads this slot, so the HUD can be reached through it from here on.
  engine::world_slot<GameUIController>(world()) = this;
  Run& run = run_of(world());
  run_ended = {run.ended(), [this](const RunOutcome& outcome) { on_run_ended(outcome); }};
  run_closed = {run.closed(), [this] { show_ui(); }};
  run_starting = {run.starting(), [this] { hide_ui(); }};
  run_paid = {run.paid(), [this] { update_coin(true, 1); }};
  Holder* holder = Holder::instance(world());
  if (holder) {
    coins_gained = {holder->record_events().coins_gained, [this] { play_sound(k_obtain_coin_clip); }};
    coins_changed = {holder->record_events().coins_changed, [this] { update_coin(false, 1); }};
  }
  audio_player = game_object().get_component<engine::AudioSource>();
  // Stays on only with a Holder whose is_oppo is set; a missing Holder hides it too.
  if (btn_more && !(holder && holder->is_oppo)) btn_more->set_active(false);
}

void GameUIController::start() {
  update_coin(false, 1);
  update_level();
}

void GameUIController::play_sound(const std::string& name) {
  if (const Holder* holder = Holder::instance(world())) holder->play_sound(audio_player.get(), name);
}

void GameUIController::update_coin(bool show_coin, int count) {
  // The label is refreshed even when show_coin is false; that flag only decides the animation.
  if (const PlayerData* data = player_data(world()); data && coin_text) coin_text->set_text(std::to_string(data->coin));
  if (!show_coin || !coin_player) return;
  coin_player->play(k_show_coin_state);
  if (count > 1) start_routine(pulse_coin());
}

engine::Routine GameUIController::pulse_coin() {
  for (int i = 0; i < k_extra_pulses; ++i) {
    co_await engine::wait_real_seconds(k_pulse_interval);
    if (coin_player) coin_player->play(k_show_coin_state);
  }
}

void GameUIController::update_level() {
  if (const PlayerData* data = player_data(world()); data && level_text)
    level_text->set_text(std::to_string(data->shown_level()));
}

// Moves each button by an offset from where it stands now, not to a fixed place, so calls with +1
// and -1 must take turns: a button at y 100 goes to 500 and back to 100, but a second +1 would
// take it to 900.
void GameUIController::slide_buttons(float sign, bool notify_when_done) {
  engine::TweenSystem& tweens = world().tweens();
  auto slide = [&](const engine::Ref<engine::Transform>& button, engine::Vec2 offset) {
    engine::Transform* t = button.get();
    if (!t) return engine::Tween{};
    const engine::Vec3 p = t->local_position();
    return tweens.move_local(t->game_object(), {p.x + offset.x * sign, p.y + offset.y * sign, 0.0f}, k_slide_duration)
        .set_ease(engine::Ease::Linear);
  };
  slide(btn_set, {0.0f, k_slide_set});
  slide(btn_shop, {k_slide_side, 0.0f});
  slide(btn_ad, {-k_slide_side, 0.0f});
  slide(btn_arrow, {-k_slide_upgrade, 0.0f});
  // All five slides last 0.5 s, so the end of the last one started stands for them all.
  const engine::Tween last = slide(btn_coin, {k_slide_upgrade, 0.0f});
  if (!notify_when_done) return;
  // The slide may outlive this component, so the callback holds a Ref and tests it instead of
  // using this.
  const engine::Ref<GameUIController> self(this);
  last.on_complete([self] {
    if (self) self->on_show_ui_finished();
  });
}

void GameUIController::hide_ui() {
  // Cleared before the slide, so a start tap made while the buttons leave is refused.
  can_start_game = false;
  slide_buttons(1.0f, false);
  set_active(item_tips, false);
  set_active(item_hand, false);
  for (UpgradeAnimationHelper* animation : world().find_objects_of_type<UpgradeAnimationHelper>())
    animation->set_animation(k_no_upgrade_state);
}

void GameUIController::show_ui() {
  update_level();
  slide_buttons(-1.0f, true);
  set_active(item_tips, true);
  set_active(item_hand, true);
  // on_click_start switched the button off. After hide_ui, a tap on it during the slide only
  // clicks, since can_start_game stays false until on_show_ui_finished.
  if (btn_start) btn_start->set_active(true);
}

void GameUIController::on_show_ui_finished() {
  can_start_game = true;
  if (arrow) arrow->update_self();
  if (coin) coin->update_self();
}

void GameUIController::on_click_start() {
  play_sound(k_click_clip);
  if (!can_start_game) return;
  coin_video_time = true;
  arrow_video_time = true;
  if (btn_start) btn_start->set_active(false);
  if (GameController* controller = GameController::instance(world())) controller->start_game();
}

void GameUIController::on_click_set() {
  play_sound(k_click_clip);
  if (set_layer) set_layer->play(k_set_in_state);
}

void GameUIController::on_click_shop() {
  play_sound(k_click_clip);
  if (shop_layer) shop_layer->play(k_shop_in_state);
}

void GameUIController::on_click_more() {
  play_sound(k_click_clip);
  KorvatAdsManager::OppoMoreGame(world());
}

void GameUIController::on_click_ad() { play_sound(k_click_clip); }

void GameUIController::on_ad_success() {
  if (PlayerData* data = player_data(world())) {
    data->remove = true;
    // Saved at once, unlike the arrow level raised in on_add_one_arrow.
    data->save();
  }
}

void GameUIController::clean_arrow() {
  GameController* controller = GameController::instance(world());
  if (controller && controller->map_helper) controller->map_helper->sweep_enemies();
}

bool GameUIController::result_screen_up() const {
  // Either screen blocks both: once one is up, a later win or loss can't open the other over it.
  return (success_layer && success_layer->game_object().active_self()) ||
         (failed_layer && failed_layer->game_object().active_self());
}

void GameUIController::on_run_ended(const RunOutcome& outcome) {
  if (!outcome.won()) {
    show_mission_failed();
    return;
  }
  LandingCelebration* party = celebration.get();
  if (!party) {
    show_mission_success(outcome);
    return;
  }
  // The celebration's clip takes time, and the HUD may be gone when it ends; the outcome is
  // captured by value since the reference may not last that long.
  const engine::Ref<GameUIController> self(this);
  party->play(outcome, [self, outcome] {
    if (self) self->show_mission_success(outcome);
  });
}

void GameUIController::show_mission_success(const RunOutcome& outcome) {
  // Tested before the layer is switched on, as from then on result_screen_up is true and init_self
  // would never be reached.
  if (!success_layer || result_screen_up()) return;
  engine::GameObject& layer = success_layer->game_object();
  layer.set_active(true);
  success_layer->play(k_success_in_state);
  play_sound(k_win_clip);
  if (auto* helper = layer.get_component<MissioinSuccessHelper>()) helper->init_self(outcome);
}

void GameUIController::show_mission_failed() {
  if (!failed_layer || result_screen_up()) return;
  failed_layer->game_object().set_active(true);
  failed_layer->play(k_failed_in_state);
  play_sound(k_lose_clip);
}

void GameUIController::on_click_show() {
  if (!show_btn) {
    // nums counts up to 11, then down to -1, which takes 12 taps. It isn't reset there, so the
    // next showing also takes 12 taps, from -1 to 11.
    if (++nums == k_taps_to_show) {
      show_btn = true;
      if (change_btn) change_btn->set_active(true);
    }
    return;
  }
  if (--nums == k_taps_to_hide_below) {
    show_btn = false;
    if (change_btn) change_btn->set_active(false);
  }
}

std::optional<std::int32_t> GameUIController::typed_number() const {
  return input_helper ? engine::parse_int32(input_helper->text()) : std::nullopt;
}

void GameUIController::on_change_level() {
  // Text that is not a number does nothing, so the panel stays up for another try.
  if (!typed_number()) return;
  // typed_number gave a value, so input_helper is set here and below; the text itself is handed
  // on, not the parsed number.
  if (GameController* controller = GameController::instance(world())) controller->reload_map(input_helper->text());
  if (engine::Transform* parent = input_helper->transform().parent()) parent->game_object().set_active(false);
}

void GameUIController::on_add_money() {
  const std::optional<std::int32_t> n = typed_number();
  PlayerData* data = player_data(world());
  if (n && data) data->add_coin(*n);
}

// The sum is made in 64 bits and then clamped, so it can't overflow: level 5 with -10 typed gives
// -5, stored as 1, and a sum above 2147483647 is stored as that.
void GameUIController::on_add_one_arrow() {
  const std::optional<std::int32_t> n = typed_number();
  PlayerData* data = player_data(world());
  if (!n || !data) return;
  // Levels start at 1 (the price table is read at level - 1), so a negative number stops there.
  data->arrow_increase = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{data->arrow_increase} + *n, 1, std::numeric_limits<std::int32_t>::max()));
  GameController* controller = GameController::instance(world());
  if (controller && controller->arrow_papa) controller->arrow_papa->init_arrow_papa();
  if (arrow) arrow->update_self();
  if (coin) coin->update_self();
}

void GameUIController::show_tips() {
  auto* resources = world().services().find<engine::Resources>();
  if (!resources || tips.empty()) return;
  engine::Result<engine::GameObject&> tip = resources->instantiate(tips, &transform());
  if (!tip) {
    engine::log_error("GameUIController: " + tip.error());
    return;
  }
  engine::RectTransform::of(*tip).set_anchored_position(engine::Vec2{0.0f});
}

}  // namespace ZandrelSkyvane

/*
 * Drives one upgrade button: update_self derives its look from the player's coins and the video
 * offer, and on_click_me acts on a tap. The availability flag that a refresh stores in
 * animation_helper is what the next tap consults, so a change of coins or offer needs a refresh to
 * take effect. A level is paid for with coins at once, or granted later when the rewarded video's
 * callback runs.
 */
#include "game/ui/upgrade_helper.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/game_controller.hpp"
#include "game/host/korvat_ads_manager.hpp"
#include "game/host/td_scenes.hpp"
#include "game/state/holder.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/upgrade_animation_helper.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_click_clip = "click";
constexpr const char* k_upgrade_clip = "upgrade";
constexpr const char* k_video_event = "观看激励视频";
// Joined with one of the names below to label the event: an arrow upgrade reports "升级箭矢".
constexpr const char* k_video_key_prefix = "升级";
constexpr const char* k_arrow_name = "箭矢";
constexpr const char* k_coin_name = "金币";
constexpr const char* k_event_value = "1";

// Returns a reference so that the same lookup serves to read the offer and to close it. Any type
// other than Coin uses the arrow's offer.
bool& video_offer(GameUIController& hud, levelType type) {
  return type == levelType::Coin ? hud.coin_video_time : hud.arrow_video_time;
}

}  // namespace

void UpgradeHelper::start() { update_self(); }

void UpgradeHelper::set_price_panel(bool shown) {
  if (!consume) return;
  if (engine::Transform* panel = consume->transform().parent()) panel->game_object().set_active(shown);
}

void UpgradeHelper::update_self() {
  Holder* holder = Holder::instance(world());
  GameUIController* hud = GameUIController::instance(world());
  if (!holder || !hud) return;
  const PlayerData& data = holder->player_data;
  if (level) level->set_text(data.item_level(type));
  const bool affordable = data.upgrade_consume(type);
  const bool offered = video_offer(*hud, type);
  // Stays clickable even when unavailable, because on_click_me answers such a tap with the tip.
  if (button) button->set_interactable(true);
  if (image) image->set_sprite(image_fram[affordable || offered ? 0 : 1]);
  // An unavailable button tells what a level costs now, not what the last one did, and no
  // longer offers the video it has used up.
  if (consume) consume->set_text(std::to_string(data.level_consume(type)));
  // The exact opposite of the free badge's condition, so one of the two shows: not affordable but
  // offered hides the price and shows the badge, while neither affordable nor offered shows the
  // price on the grey face.
  set_price_panel(affordable || !offered);
  if (free) free->set_active(!affordable && offered);
  if (animation_helper) animation_helper->set_level_state(type, affordable || offered);
}

void UpgradeHelper::on_click_me() {
  GameUIController* hud = GameUIController::instance(world());
  Holder* holder = Holder::instance(world());
  if (!hud || !holder) return;
  hud->play_sound(k_click_clip);
  if (!animation_helper || !animation_helper->can_level(type)) {
    hud->show_tips();
    return;
  }
  // Tries to pay with coins first; a refusal leads to the video, since the flag tested above is
  // also set by an open offer.
  if (!holder->player_data.upgrade_item(type, false)) {
    TdScenes::event_custom(world(), k_video_event,
                           std::string(k_video_key_prefix) + (type == levelType::Coin ? k_coin_name : k_arrow_name),
                           k_event_value);
    // The callback may run after this button is gone, so it holds a Ref and tests it instead of
    // capturing this.
    KorvatAdsManager::ShowVideo(world(), [self = engine::Ref<UpgradeHelper>(this)] {
      if (self) self->show_video_success_with_upgrade();
    });
    return;
  }
  celebrate();
  // Coins spent here can make the other upgrade unaffordable, so every button is refreshed.
  for (UpgradeHelper* helper : world().find_objects_of_type<UpgradeHelper>()) helper->update_self();
}

void UpgradeHelper::show_video_success_with_upgrade() {
  Holder* holder = Holder::instance(world());
  GameUIController* hud = GameUIController::instance(world());
  if (!holder || !hud) return;
  celebrate();
  holder->player_data.upgrade_item(type, true);
  video_offer(*hud, type) = false;
  update_self();
}

void UpgradeHelper::celebrate() {
  GameController* game = GameController::instance(world());
  ArrowPapaController* swarm = game ? game->arrow_papa.get() : nullptr;
  if (!swarm) return;
  swarm->play_sound(k_upgrade_clip);
  // A swarm with no effect path set still plays the sound.
  if (swarm->upgrade_particle.empty()) return;
  auto* resources = world().services().find<engine::Resources>();
  if (!resources) return;
  if (auto effect = resources->instantiate(swarm->upgrade_particle); !effect)
    engine::log_error("UpgradeHelper: " + effect.error());
}

}  // namespace ZandrelSkyvane

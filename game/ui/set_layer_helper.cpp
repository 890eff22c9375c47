/*
 * Runs the settings panel. A click on a switch changes a flag in the player record that Holder
 * keeps, and the matching picture is then redrawn from that record, so the panel holds no copy of
 * the setting. Other code reaches the panel through a world slot filled in awake. Two handlers
 * exposed by name clear can_start_game when the panel comes in and set it again when it goes out.
 */
#include "game/ui/set_layer_helper.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/core/world_slot.hpp"
#include "engine/ui/image.hpp"
#include "game/host/korvat_ads_manager.hpp"
#include "game/state/holder.hpp"
#include "game/ui/game_ui_controller.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_click_clip = "click";
constexpr const char* k_out_state = "SetLayerOutClip";
constexpr int k_banner = 100;

void click(engine::World& world) {
  if (GameUIController* hud = GameUIController::instance(world)) hud->play_sound(k_click_clip);
}

void allow_start(engine::World& world, bool allowed) {
  if (GameUIController* hud = GameUIController::instance(world)) hud->can_start_game = allowed;
}

}  // namespace

SetLayerHelper* SetLayerHelper::instance(engine::World& world) {
  return engine::world_slot<SetLayerHelper>(world).get();
}

void SetLayerHelper::awake() {
  engine::world_slot<SetLayerHelper>(world()) = this;
  // Registered by name for callers that hold only the string, so renaming either string cuts that
  // link.
  expose("on_set_layer_in_stage", [this] { on_set_layer_in_stage(); });
  expose("on_set_layer_out_stage", [this] { on_set_layer_out_stage(); });
  init_self();
}

void SetLayerHelper::init_self() {
  update_sound_state();
  update_vibrate_state();
  update_music_state();
  // Without a Holder the two extra buttons go as well: they stay only when is_oppo is known to be
  // true.
  const Holder* holder = Holder::instance(world());
  if (holder && holder->is_oppo) return;
  if (btn_ke) world().destroy(*btn_ke);
  if (btn_lian) world().destroy(*btn_lian);
}

void SetLayerHelper::show_switch(const engine::Ref<engine::Image>& picture, bool on) {
  if (picture) picture->set_sprite(state_fram[on ? 0 : 1]);
}

void SetLayerHelper::update_sound_state() {
  if (const Holder* holder = Holder::instance(world())) show_switch(sound_state, holder->player_data.sound_state);
}

void SetLayerHelper::update_vibrate_state() {
  if (const Holder* holder = Holder::instance(world())) show_switch(vibrate_state, holder->player_data.vibrate_state);
}

void SetLayerHelper::update_music_state() {
  if (const Holder* holder = Holder::instance(world())) show_switch(music_state, holder->player_data.music_state);
}

void SetLayerHelper::on_click_sound() {
  // Before the switch: heard when sound goes off, not when it comes on.
  click(world());
  Holder* holder = Holder::instance(world());
  if (!holder) return;
  // Flip, save, then redraw: the picture is read back from the record, so drawing first would show
  // the old setting.
  holder->player_data.sound_state = !holder->player_data.sound_state;
  holder->player_data.save();
  update_sound_state();
}

void SetLayerHelper::on_click_vibrate() {
  click(world());
  Holder* holder = Holder::instance(world());
  if (!holder) return;
  holder->player_data.vibrate_state = !holder->player_data.vibrate_state;
  holder->player_data.save();
  update_vibrate_state();
}

void SetLayerHelper::on_click_music() {
  click(world());
  Holder* holder = Holder::instance(world());
  if (!holder) return;
  // The record makes this change through its own method, and the picture is read back only after
  // that.
  holder->player_data.on_change_music_state();
  holder->update_music();
  update_music_state();
}

void SetLayerHelper::on_click_close() {
  click(world());
  // Only starts the out state. can_start_game stays as it is until on_set_layer_out_stage runs.
  if (auto* player = game_object().get_component<engine::Animator>()) player->play(k_out_state);
}

void SetLayerHelper::on_click_yin() {
  click(world());
  KorvatAdsManager::ShowBanner(world(), k_banner);
}

void SetLayerHelper::on_click_ke() {
  click(world());
  if (ke) ke->set_active(true);
}

void SetLayerHelper::on_set_layer_in_stage() { allow_start(world(), false); }

void SetLayerHelper::on_set_layer_out_stage() { allow_start(world(), true); }

}  // namespace ZandrelSkyvane

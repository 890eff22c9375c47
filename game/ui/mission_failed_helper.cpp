/*
 * Reports a lost level and waits for one restart tap. on_layer_in_stage opens the screen to
 * presses, sets is_in and sends the event; the tap clears is_in and plays the out clip, after
 * which on_layer_out_stage closes the screen. The clips find both stage methods by their exposed
 * names.
 */
#include "game/ui/mission_failed_helper.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/host/td_scenes.hpp"
#include "game/state/holder.hpp"
#include "game/ui/close_result_screen.hpp"
#include "game/ui/result_screen_presses.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_failed_line = "failed";
constexpr const char* k_map_event_prefix = "Map_";
constexpr const char* k_failed_key = "失败";
constexpr const char* k_event_value = "1";
constexpr const char* k_out_state = "FailedLayerOutClip";

}  // namespace

void MissionFailedHelper::awake() {
  expose("on_layer_in_stage", [this] { on_layer_in_stage(); });
  expose("on_layer_out_stage", [this] { on_layer_out_stage(); });
}

void MissionFailedHelper::on_enable() { take_presses(game_object(), false); }

void MissionFailedHelper::on_layer_in_stage() {
  is_in = true;
  take_presses(game_object(), true);
  engine::log_debug(k_failed_line);
  // The level completes the event name, so a realy_level of 7 sends "Map_7". Without a Holder no
  // event goes out, but the restart button still works.
  if (const Holder* holder = Holder::instance(world()))
    TdScenes::event_custom(world(), k_map_event_prefix + std::to_string(holder->player_data.realy_level), k_failed_key,
                           k_event_value);
}

void MissionFailedHelper::on_click_restart() {
  if (!is_in) return;
  is_in = false;
  if (auto* animator = game_object().get_component<engine::Animator>()) animator->play(k_out_state);
}

void MissionFailedHelper::on_layer_out_stage() {
  close_result_screen(game_object());
}

}  // namespace ZandrelSkyvane

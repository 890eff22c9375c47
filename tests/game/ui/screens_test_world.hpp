#pragma once
// The game scene as the app runs it, with short cuts to the HUD, the record and the counts the
// screens tests read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/game_controller.hpp"
#include "game/state/holder.hpp"
#include "game/ui/coin_animation.hpp"
#include "game/ui/coin_animation_builder.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/hud_builder.hpp"
#include "tests/game/flow/game_test_world.hpp"
#include "tests/support/run_control.hpp"

namespace ZandrelSkyvane {

// The frames of five pulses 0.21 s of real time apart, as pulse_frames counts them.
inline const std::vector<int> k_five_pulse_frames = {0, 13, 26, 39, 52};
// A won run's celebration is over well within this.
inline constexpr int k_celebration_frames_at_most = 600;

class ScreensTest : public GameTestWorld {
 protected:
  GameUIController& hud() { return *GameUIController::instance(world_); }
  GameController& controller() { return *GameController::instance(world_); }
  PlayerData& record() { return Holder::instance(world_)->player_data; }

  void seconds(double s) { world_.step(static_cast<int>(s * 60.0 + 0.5)); }

  // By path under the HUD root, inactive objects included.
  engine::GameObject& widget(const std::string& path) {
    engine::Transform* t = hud().transform().find(path);
    EXPECT_NE(t, nullptr) << path;
    return t->game_object();
  }
  bool shown(const std::string& path) { return widget(path).active_in_hierarchy(); }
  std::string text_of(const std::string& path) { return widget(path).get_component<engine::Text>()->text(); }

  int host_calls(const std::string& method) const {
    return static_cast<int>(std::count_if(host_.calls().begin(), host_.calls().end(),
                                          [&](const engine::HostCall& c) { return c.method == method; }));
  }
  std::vector<std::string> sounds_played() const {
    std::vector<std::string> out;
    for (const auto& play : audio_.plays()) out.push_back(play.clip);
    return out;
  }
  // Frames, counted from now, on which the coin counter's ShowCoinClip starts (0: it starts at once).
  std::vector<int> pulse_frames(int frames) {
    engine::Animator& pulse = *hud().coin_player;
    std::vector<int> starts;
    if (pulse.is_playing() && pulse.state_time() == 0.0f) starts.push_back(0);
    bool was_playing = pulse.is_playing();
    float last_time = pulse.state_time();
    for (int i = 1; i <= frames; ++i) {
      world_.step(1);
      if (pulse.is_playing() && (!was_playing || pulse.state_time() < last_time)) starts.push_back(i);
      was_playing = pulse.is_playing();
      last_time = pulse.state_time();
    }
    return starts;
  }
  int flying_coins() { return widget(k_coin_fly_name).transform().child_count(); }
  std::string current_map() {
    return controller().map_helper ? controller().map_helper->game_object().name() : "<none>";
  }

  // Ends a run as won with this podium multiplier and residual sum; once its celebration has
  // played, the success screen opens.
  void win(float magnification, std::int32_t residual) {
    fly(world_);
    run_of(world_).land_on_podium(magnification);
    run_of(world_).add_residual(residual);
    run_of(world_).end(RunEnd::podium);
    for (int frame = 0; frame < k_celebration_frames_at_most && !success_up(); ++frame) world_.step(1);
  }
  bool success_up() { return hud().success_layer->game_object().active_self(); }
  // The success screen is in and its reward buttons have popped.
  void win_and_settle(float magnification, std::int32_t residual) {
    win(magnification, residual);
    seconds(1.0);
  }
  void earn_video() { KorvatAdsManager::Instance(world_).VideoRewardCallBack("1"); }
};

}  // namespace ZandrelSkyvane

/*
 * Builds a small running scene in which a test can cause a contact and read its effects on sound,
 * vibration, coins, arrows and result layers. The constructor creates the parts in a fixed order,
 * links the swarm to the controller, starts a run and then empties the recorders, so a test begins
 * in mid run with nothing logged. A test usually sets its arrow count, acts through the swarm or
 * the helper, and checks the query methods, which read either the recorders or the live HUD
 * objects.
 */
#pragma once
// A game scene cut down to what contacts and coins touch: the holder with the shipped clips and
// skins on a temporary store, the arrow pool, a GameController without maps, a HUD with its coin
// label, coin pulse and result layers, and the swarm with its contact dispatcher on the core.
// Nothing steps the world unless a test does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/build/arrow_pool.hpp"
#include "game/build/swarm_builder.hpp"
#include "game/data/skin_data.hpp"
#include "game/flow/game_controller.hpp"
#include "game/state/holder.hpp"
#include "game/swarm/arrow_core_check_helper.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/swarm/swarm_config.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "tests/game/flow/game_test_world.hpp"
#include "tests/support/run_control.hpp"

namespace ZandrelSkyvane {

inline constexpr const char* k_record_key = "ZandrelSkyvaneZandrelSkyvane.PlayerData";
// These state names are used both to register the HUD's animator states and to recognise them, so
// they must equal the names the game code plays.
inline constexpr const char* k_coin_pulse_state = "ShowCoinClip";
inline constexpr const char* k_success_state = "SuccessLayerInClip";
inline constexpr const char* k_failed_state = "FailedLayerInClip";

inline SwarmConfig contact_swarm_config() {
  SwarmConfig c;
  c.arrow_spacing = 0.15f;
  // With a cap of 300, visible_arrows() equals arrows() up to that many; beyond it only the count
  // grows.
  c.show_arrow_full_number = 300;
  // The controller halves this on creation, leaving a squash band of 2 on either side.
  c.full_count = 4.0f;
  c.arrow_group_scale_zoom_with_x_aixs = 0.6f;
  c.arrow_group_scale_zoom_with_y_aixs = 0.4f;
  c.sprint_time = 4.5f;
  c.look_speed = 0.01f;
  c.arrow_core_scale_z_axis = 3.0f;
  c.number_label_height = 2.8f;
  c.consume_effect = {24, 0.5f, 4.0f, 0.12f};
  return c;
}

class ContactTestWorld : public GameTestWorld {
 protected:
  ContactTestWorld() {
    const GameConfig config = shipped_config();
    const engine::Result<> pool = register_arrow_pool(world_);
    // A failed registration marks the test as failed but lets construction go on, because gtest's
    // fatal assertions cannot be used in a constructor.
    EXPECT_TRUE(pool) << pool.error();
    build_pool_controller(world_);
    build_holder(config);
    controller_ = world_
                      .instantiate([](engine::World& w) -> engine::GameObject& {
                        engine::GameObject& object = w.create_object("GameController");
                        object.add_component<GameController>();
                        return object;
                      })
                      .get_component<GameController>();
    build_hud();
    swarm_ = &build_swarm(world_, contact_swarm_config());
    // The controller is created before the swarm, so this link can only be made now.
    controller_->arrow_papa = swarm_;
    engine::GameObject& core = swarm_->arrow_core->game_object();
    helper_ = core.get_component<ArrowCoreCheckHelper>();
    // Added only if build_swarm has not attached one already; a second dispatcher on the core
    // could handle the same contact twice.
    if (!helper_) helper_ = &core.add_component<ArrowCoreCheckHelper>();
    fly(world_);
    // Comes last, so that whatever the building and the start of the run recorded is not counted
    // by a test.
    forget();
  }

  PlayerData& data() { return holder_->player_data; }

  // Spends the whole present count and then adds n, so going from 12 to 40 passes through 0.
  // Consuming exactly what is there does not lose the run. The recorders are emptied too, so call
  // this before the action under test and not between the action and its checks.
  void set_arrows(std::int32_t n) {
    swarm_->consume_arrows(swarm_->Arrow_Number());
    swarm_->increase_arrow(n);
    forget();
  }
  std::int32_t arrows() const { return swarm_->Arrow_Number(); }
  int visible_arrows() const { return swarm_->arrow_core->child_count(); }

  // Clears the recorders only. Arrow count, coin label, animator states and open layers keep their
  // values, so coin_pulsed() or failed_shown() can still be true afterwards.
  void forget() {
    audio_.clear();
    host_.clear();
    analytics_.clear();
    errors_.clear();
    debug_.clear();
  }

  // Counts plays by exact clip name since the last forget().
  int plays(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(audio_.plays().begin(), audio_.plays().end(),
                      [&](const engine::RecordingAudioBackend::Play& p) { return p.clip == clip; }));
  }
  int vibrations() const {
    int n = 0;
    for (const engine::HostCall& call : host_.calls()) {
      if (call.method != "vibrate") continue;
      // A vibration with any argument list other than a single 10 fails the test here, yet is
      // still counted below.
      EXPECT_EQ(call.args, std::vector<std::int32_t>{10});
      ++n;
    }
    return n;
  }

  // Reads the layer's own active flag, which build_hud starts as false for both result layers.
  bool success_shown() const { return success_->game_object().active_self(); }
  bool failed_shown() const { return failed_->game_object().active_self(); }
  // Tells that the pulse state was entered, not how often.
  bool coin_pulsed() const { return coin_player_->current_state() == k_coin_pulse_state; }
  const std::string& coin_label() const { return coin_text_->text(); }

  // Borrowed pointers to components owned by objects in world_; the constructor fills them, and
  // they dangle if a test destroys those objects.
  Holder* holder_ = nullptr;
  GameController* controller_ = nullptr;
  GameUIController* hud_ = nullptr;
  ArrowPapaController* swarm_ = nullptr;
  ArrowCoreCheckHelper* helper_ = nullptr;
  engine::Text* coin_text_ = nullptr;
  engine::Animator* coin_player_ = nullptr;
  engine::Animator* success_ = nullptr;
  engine::Animator* failed_ = nullptr;

 private:
  void build_holder(const GameConfig& config) {
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    for (const std::string& name : config.clips) {
      auto clip = resources_.sound(name);
      EXPECT_TRUE(clip) << name;
      // A clip that fails to load has already failed the test above and is left out, so the clips
      // after it move up one place in the list.
      if (clip) clips.push_back(*clip);
    }
    // The holder gets its table and clips inside the callback, so it is complete by the time
    // instantiate returns.
    world_.instantiate([&](engine::World& w) -> engine::GameObject& {
      engine::GameObject& object = w.create_object("Holder");
      auto& table = object.add_component<SkinData>();
      table.skins = config.skins;
      holder_ = &object.add_component<Holder>();
      holder_->skindata = table;
      holder_->clips = clips;
      return object;
    });
  }

  // Makes a child object whose animator knows one state, backed by a clip given just a name and a
  // length. That is enough for current_state() to change when the state is played.
  static engine::Animator& animator(engine::World& w, const char* name, const char* state, engine::Transform& parent,
                                    bool active) {
    engine::GameObject& object = w.create_object(name, &parent);
    object.set_active(active);
    auto& a = object.add_component<engine::Animator>();
    a.add_state(state,
                std::make_shared<const engine::AnimationClip>(engine::AnimationClip{.name = state, .length = 5.0f}));
    return a;
  }

  void build_hud() {
    world_.instantiate([&](engine::World& w) -> engine::GameObject& {
      engine::GameObject& object = w.create_object("HUD");
      object.add_component<engine::AudioSource>();
      hud_ = &object.add_component<GameUIController>();
      coin_text_ = &w.create_object("coin_text", &object.transform()).add_component<engine::Text>();
      // A marker no coin count would produce, so a test can tell a label that was never written
      // from one that was.
      coin_text_->set_text("untouched");
      coin_player_ = &animator(w, "coin", k_coin_pulse_state, object.transform(), true);
      // Both result layers start hidden, unlike the coin, so a layer found active was opened by
      // the run.
      success_ = &animator(w, "success", k_success_state, object.transform(), false);
      failed_ = &animator(w, "failed", k_failed_state, object.transform(), false);
      hud_->coin_text = *coin_text_;
      hud_->coin_player = *coin_player_;
      hud_->success_layer = *success_;
      hud_->failed_layer = *failed_;
      return object;
    });
  }
};

}  // namespace ZandrelSkyvane

/*
 * Builds a bare Holder with a chosen clip list, without starting the app, and checks its clip
 * lookup, its vibration call and its life across scenes. Sounds are asked for through a
 * LoginController, which finds the holder without being handed it, so a test makes the holder as
 * well as the login. What was played, called or reported is read back from the fixture's
 * recorders.
 */
#include "game/state/holder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "game/flow/login_controller.hpp"
#include "tests/game/flow/game_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

class HolderTest : public GameTestWorld {
 protected:
  Holder& make_holder(const std::vector<std::string>& clip_names) {
    Holder* made = nullptr;
    // The clip list is filled inside the callback, so the holder has its clips by the time
    // instantiate returns.
    world_.instantiate([&](engine::World& w) -> engine::GameObject& {
      engine::GameObject& object = w.create_object("Holder");
      made = &object.add_component<Holder>();
      // The result of sound is dereferenced unchecked, so the names given must be real sounds.
      for (const std::string& name : clip_names) made->clips.push_back(*resources_.sound(name));
      return object;
    });
    return *made;
  }
  LoginController& make_login() {
    engine::GameObject& object = world_.create_object("Login");
    // The audio source goes on before the controller, so it is already there when the controller
    // is added.
    object.add_component<engine::AudioSource>();
    return object.add_component<LoginController>();
  }
  // Names in playing order, repeats included, so that overlapping and missing sounds both show up.
  std::vector<std::string> played() const {
    std::vector<std::string> names;
    for (const auto& play : audio_.plays()) names.push_back(play.clip);
    return names;
  }
};

TEST_F(HolderTest, PlaySoundFollowsTheSoundSwitchAndTheClipTable) {
  Holder& holder = make_holder({"click", "upgrade"});
  LoginController& login = make_login();
  struct Case {
    bool sound_state;
    const char* clip;
    std::vector<std::string> played;
  };
  const Case cases[] = {
      {true, "click", {"click"}},
      {true, "upgrade", {"upgrade"}},
      {false, "click", {}},
      {true, "obtainCoin", {}},  // a real sound, but not in this holder's table
      {true, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    // Without this the plays of earlier cases would be counted again in this one.
    audio_.clear();
    holder.player_data.sound_state = c.sound_state;
    login.play_sound(c.clip);
    EXPECT_EQ(played(), c.played);
  }
}

TEST_F(HolderTest, OneShotsOverlap) {
  make_holder({"click"});
  LoginController& login = make_login();
  login.play_sound("click");
  // No step lies between the two calls, so the second must neither replace the first nor be
  // dropped.
  login.play_sound("click");
  EXPECT_EQ(played(), (std::vector<std::string>{"click", "click"}));
}

TEST_F(HolderTest, EmptyClipListYieldsNoClip) {
  Holder& holder = make_holder({});
  for (const char* name : {"click", "collision", "increase", "consume", "obtainCoin", "upgrade"})
    EXPECT_EQ(holder.get_audio_clip(name), nullptr) << name;
}

TEST_F(HolderTest, DuplicateClipNameKeepsTheFirstAndSaysSo) {
  // The repeated name costs one error and no more; the lookup still gives a clip.
  Holder& holder = make_holder({"click", "click"});
  EXPECT_EQ(holder.get_audio_clip("click"), holder.clips[0]);
  EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(HolderTest, CallVibrateCallsTheHostWithTheDuration) {
  make_holder({}).call_vibrate(10);
  EXPECT_EQ(host_.calls(), (std::vector<engine::HostCall>{{"vibrate", {10}}}));
}

TEST_F(HolderTest, HolderIsTheInstanceAndSurvivesSceneLoads) {
  Holder& holder = make_holder({});
  EXPECT_EQ(Holder::instance(world_), &holder);
  // An empty scene: the holder can still be found afterwards only if it outlives the scene it was
  // made in.
  world_.register_scene("Other", [](engine::World&) {});
  ASSERT_TRUE(world_.load_scene("Other"));
  world_.step(1);
  EXPECT_EQ(Holder::instance(world_), &holder);
}

}  // namespace
}  // namespace ZandrelSkyvane

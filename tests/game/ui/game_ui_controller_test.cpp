/*
 * Drives the HUD inside the full game scene and checks what a player would notice: labels, visible
 * widgets, positions, sounds, calls to the host and the saved record. Each test enters the game
 * first; those that act then tap through ui_, send a raw pointer press or call a hud() method
 * directly, and step world_ until the effect is due. Time is counted in frames, 60 to the second,
 * so the expected moments are really frame numbers. The sound and host logs keep growing until
 * cleared, which matters wherever an exact list is compared.
 */
#include "game/ui/game_ui_controller.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/game/ui/screens_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

// What the start screen shows until a run starts.
constexpr const char* k_start_items[] = {"start_screen/btn_start", "start_screen/item_tips", "start_screen/item_hand"};

class GameUIControllerTest : public ScreensTest {};

TEST_F(GameUIControllerTest, StartsShowingTheRecordsCoinsAndLevelWithTheStartScreenUp) {
  enter_game();
  EXPECT_EQ(text_of("top_bar/coin_bar/coin_text"), std::to_string(record().coin));
  // The label shows default_model_level plus one, so a record still at 0 reads 1.
  EXPECT_EQ(text_of("top_bar/level_bar/level_text"), "1");
  EXPECT_TRUE(hud().can_start_game);
  for (const char* path : k_start_items) EXPECT_TRUE(shown(path)) << path;
  EXPECT_FALSE(shown("screens/success_layer"));
  EXPECT_FALSE(shown("screens/failed_layer"));
  // The streamed part runs only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// One call of update_coin and the pulses it should start. The count only picks between one pulse
// and five: 1 gives a single start at frame 0, while 2 gives the same five as 5.
struct PulseCase {
  bool show_coin;
  int count;
  float time_scale;  // the delayed pulses count real time
  std::vector<int> frames;
};

class UpdateCoinPulses : public GameUIControllerTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(UpdateCoinPulses, RefreshesTheLabelAndPulsesOnceOrFiveTimes) {
  const PulseCase& c = GetParam();
  enter_game();
  world_.step(30);
  world_.set_time_scale(c.time_scale);
  // Written straight to the record, so the label can reach 4321 only through update_coin, which
  // has to refresh it in the quiet cases too.
  record().coin = 4321;
  hud().update_coin(c.show_coin, c.count);
  EXPECT_EQ(text_of("top_bar/coin_bar/coin_text"), "4321");
  // Ninety frames run well past the last expected start at 52, so a sixth pulse, due around frame
  // 65, would be caught.
  EXPECT_EQ(pulse_frames(90), c.frames);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateCoinPulses,
                         ::testing::Values(PulseCase{false, 1, 1.0f, {}}, PulseCase{false, 5, 1.0f, {}},
                                           PulseCase{true, 1, 1.0f, {0}}, PulseCase{true, 2, 1.0f, k_five_pulse_frames},
                                           PulseCase{true, 5, 1.0f, k_five_pulse_frames},
                                           PulseCase{true, 5, 0.5f, k_five_pulse_frames},
                                           PulseCase{true, 5, 2.0f, k_five_pulse_frames}),
                         [](const ::testing::TestParamInfo<PulseCase>& p) {
                           // Test names must be unique and hold no decimal point, so the scale is
                           // written as ten times its value: 0.5 becomes 5 and 2.0 becomes 20.
                           return std::string(p.param.show_coin ? "Show" : "Quiet") + std::to_string(p.param.count) +
                                  "AtScale" + std::to_string(static_cast<int>(p.param.time_scale * 10.0f));
                         });

TEST_F(GameUIControllerTest, PulseRoutinesOverlapEachPlayingItsOwnFour) {
  enter_game();
  hud().update_coin(true, 5);
  world_.step(6);
  hud().update_coin(true, 5);
  // Two immediate pulses and eight delayed ones, none landing on the same frame.
  EXPECT_EQ(pulse_frames(90).size(), 9u);
}

TEST_F(GameUIControllerTest, StartTapSlidesTheButtonsAwayAndShowUiBringsThemBackThenUnlocksStart) {
  enter_game();
  const std::map<std::string, engine::Vec3> offsets = {{"start_screen/btn_set", {0.0f, 400.0f, 0.0f}},
                                                       {"start_screen/btn_shop", {400.0f, 0.0f, 0.0f}},
                                                       {"start_screen/btn_ad", {-400.0f, 0.0f, 0.0f}},
                                                       {"start_screen/btn_arrow", {-600.0f, 0.0f, 0.0f}},
                                                       {"start_screen/btn_coin", {600.0f, 0.0f, 0.0f}}};
  // Taken before the tap, because the slides move these same local positions and both the way out
  // and the way back are measured from here.
  std::map<std::string, engine::Vec3> home;
  for (const auto& [name, offset] : offsets) home[name] = widget(name).transform().local_position();

  ASSERT_TRUE(ui_.click("btn_start"));
  EXPECT_EQ(sounds_played(), std::vector<std::string>{"click"});
  EXPECT_FALSE(hud().can_start_game);
  for (const char* path : k_start_items) EXPECT_FALSE(shown(path)) << path;
  seconds(0.25);
  for (const auto& [name, offset] : offsets) {  // halfway at half time: the slides are linear
    const engine::Vec3 p = widget(name).transform().local_position();
    // The slowest slide covers 400 units in 30 frames, over 13 a frame, so a tolerance of 1 still
    // fails if a slide is a single frame out.
    EXPECT_NEAR(glm::length(p - (home[name] + 0.5f * offset)), 0.0f, 1.0f) << name;
  }
  // This makes 33 frames since the tap, three past the end of the slides, so the resting place can
  // be held to a tight tolerance.
  seconds(0.3);
  for (const auto& [name, offset] : offsets) {
    const engine::Vec3 p = widget(name).transform().local_position();
    EXPECT_NEAR(glm::length(p - (home[name] + offset)), 0.0f, 1e-3f) << name;
  }

  hud().show_ui();
  for (const char* path : k_start_items) EXPECT_TRUE(shown(path)) << path;
  // Start must still be locked 24 frames into the way back and open by frame 33, which puts the
  // unlocking around the end of the slide at frame 30.
  seconds(0.4);
  EXPECT_FALSE(hud().can_start_game);
  seconds(0.15);
  EXPECT_TRUE(hud().can_start_game);
  for (const auto& [name, offset] : offsets) {
    const engine::Vec3 p = widget(name).transform().local_position();
    EXPECT_NEAR(glm::length(p - home[name]), 0.0f, 1e-3f) << name;
  }
}

TEST_F(GameUIControllerTest, AStartTapWhileLockedOnlyClicksAndAnUnlockedOneRearmsTheVideoOffers) {
  enter_game();
  hud().can_start_game = false;
  // Both offers are switched off by hand, so they can come back on only through a start tap that
  // was accepted.
  hud().coin_video_time = false;
  hud().arrow_video_time = false;
  ASSERT_TRUE(ui_.click("btn_start"));
  EXPECT_EQ(sounds_played(), std::vector<std::string>{"click"});
  EXPECT_TRUE(shown("start_screen/btn_start"));
  EXPECT_FALSE(hud().coin_video_time);
  // An accepted tap leads to a run within 0.6 s, so a full second would show one that began in
  // spite of the lock.
  seconds(1.0);
  EXPECT_FALSE(controller().is_gaming());

  hud().can_start_game = true;
  ASSERT_TRUE(ui_.click("btn_start"));
  EXPECT_TRUE(hud().coin_video_time);
  EXPECT_TRUE(hud().arrow_video_time);
  EXPECT_FALSE(shown("start_screen/btn_start"));
}

TEST_F(GameUIControllerTest, OnANotchedPhoneTheButtonsAndCountersKeepClearOfTheInsetsWhilePanelsFillTheScreen) {
  // 390 x 844 page pixels at two pixels each, under a notch and above a home bar.
  auto& input = *world_.services().find<engine::Input>();
  input.set_screen_size(780, 1688);
  // The second and fourth values are the top and bottom insets: the safe area runs from y 94 down
  // to 1688 - 68 = 1620.
  input.set_safe_insets({0.0f, 94.0f, 0.0f, 68.0f});
  enter_game();
  const engine::Rect safe{0.0f, 94.0f, 780.0f, 1688.0f - 94.0f - 68.0f};  // screen pixels, y down
  const auto clear = [&](engine::GameObject& object) {
    const engine::Rect r = engine::RectTransform::of(object).screen_rect();
    constexpr float k_slack = 1e-3f;
    return r.x >= safe.x - k_slack && r.y >= safe.y - k_slack && r.max().x <= safe.max().x + k_slack &&
           r.max().y <= safe.max().y + k_slack;
  };
  int buttons = 0;
  for (engine::Button* button : world_.find_objects_of_type<engine::Button>()) {
    engine::Transform& t = button->transform();
    if (!t.is_child_of(widget(k_start_screen_name).transform()) && !t.is_child_of(widget("top_bar").transform()))
      continue;
    ++buttons;
    EXPECT_TRUE(clear(button->game_object())) << button->game_object().name();
  }
  // Without a minimum, a filter that matched no button would let the loop above pass with nothing
  // checked.
  EXPECT_GE(buttons, 6);
  for (const char* counter : {"top_bar/coin_bar", "top_bar/level_bar"}) EXPECT_TRUE(clear(widget(counter))) << counter;
  const engine::Rect whole{0.0f, 0.0f, 780.0f, 1688.0f};
  EXPECT_EQ(engine::RectTransform::of(widget(k_screens_name)).screen_rect(), whole);
}

TEST_F(GameUIControllerTest, StartActsOnPressSoTheFingerThatPressedItIsDownWhenTheRunBegins) {
  enter_game();
  auto& input = *world_.services().find<engine::Input>();
  const engine::Vec2 start = engine::RectTransform::of(widget("start_screen/btn_start")).screen_rect().center();
  // Only the press is sent here and the release waits until the run is under way, so a button that
  // acted on release would fail the checks in between.
  input.pointer_down(start.x, start.y);
  world_.step(1);
  EXPECT_EQ(sounds_played(), std::vector<std::string>{"click"});
  EXPECT_FALSE(shown("start_screen/btn_start"));
  seconds(0.6);
  EXPECT_TRUE(controller().is_gaming()) << "the run began with the finger still down";
  input.pointer_up(start.x, start.y);
  world_.step(1);
}

TEST_F(GameUIControllerTest, TheSideButtonsClickAndReachTheHostWhereTheyShould) {
  enter_game();
  host_.clear();
  audio_.clear();
  ASSERT_TRUE(ui_.click("ad"));
  EXPECT_TRUE(host_.calls().empty()) << "the no-adverts offer is the host's to make";
  hud().on_click_more();
  EXPECT_EQ(host_calls("OppoMoreGame"), 1);
  EXPECT_EQ(sounds_played(), (std::vector<std::string>{"click", "click"}));

  hud().on_ad_success();
  EXPECT_TRUE(record().remove);
  // No frame is stepped after on_ad_success, so the call itself has to write the record to
  // storage.
  EXPECT_NE(stored("ZandrelSkyvaneZandrelSkyvane.PlayerData").find("\"remove\":true"), std::string::npos);
}

// The clips expected from one play_sound call. The list is empty both when the sound is off and
// when the name matches no clip.
struct SoundCase {
  bool sound_on;
  std::string name;
  std::vector<std::string> played;
};

class PlaySound : public GameUIControllerTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(PlaySound, PlaysAKnownClipOnlyWhileTheSoundIsOn) {
  const SoundCase& c = GetParam();
  enter_game();
  audio_.clear();
  record().sound_state = c.sound_on;
  hud().play_sound(c.name);
  EXPECT_EQ(sounds_played(), c.played);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaySound,
                         ::testing::Values(SoundCase{true, "upgrade", {"upgrade"}}, SoundCase{false, "upgrade", {}},
                                           SoundCase{true, "no_such_clip", {}}),
                         [](const ::testing::TestParamInfo<SoundCase>& p) {
                           return std::string(p.param.sound_on ? "On" : "Off") + (p.param.played.empty() ? "Silent" : "Plays");
                         });

}  // namespace
}  // namespace ZandrelSkyvane

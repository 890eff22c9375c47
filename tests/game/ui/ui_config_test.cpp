/*
 * Parses the shipped game config and checks what comes out, then breaks copies of the same JSON
 * one at a time and checks the refusal. The good case reads clips, texts and the coin animation
 * from the parsed result. The broken cases share one parameterized body: each case holds an edit,
 * the body applies it to a copy from shipped_json(), and the parser must fail with an error that
 * starts with the file name and the path of the edited field.
 */
#include "game/ui/ui_config.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/flow/shipped_config.hpp"

namespace ZandrelSkyvane {
namespace {

using Json = nlohmann::ordered_json;

TEST(UiConfig, ShippedConfigHasEveryClipWithItsStageEventsAtTheClipsEnd) {
  const engine::Result<UiConfig> config = parse_ui_config(shipped_json(), "game.json");
  ASSERT_TRUE(config) << config.error();
  for (const char* name : k_ui_clip_names) EXPECT_NE(config->clip(name), nullptr) << name;
  const std::pair<const char*, const char*> staged[] = {{"SuccessLayerInClip", "on_item_in_stage"},
                                                        {"SuccessLayerOutClip", "on_item_out_stage"},
                                                        {"FailedLayerInClip", "on_layer_in_stage"},
                                                        {"FailedLayerOutClip", "on_layer_out_stage"}};
  for (const auto& [clip_name, message] : staged) {
    const auto clip = config->clip(clip_name);
    // An assertion that stops the test, because the next lines index events[0]. A second event on
    // the clip would fail here too.
    ASSERT_EQ(clip->events.size(), 1u) << clip_name;
    EXPECT_EQ(clip->events[0].message, message);
    // The screen is fully in (or out) when its helper acts.
    EXPECT_FLOAT_EQ(clip->events[0].time, clip->duration()) << clip_name;
  }
  EXPECT_TRUE(config->clip("HandSwipeClip")->loop);
  EXPECT_GT(config->coin_animation.mMoveSpeed, 0.0f);
  EXPECT_FALSE(config->texts.start.empty());
}

struct BrokenCase {
  const char* what;
  // Changes the test's own copy of the root, so no case sees another's edit.
  std::function<void(Json&)> edit;
  // Only the start of the expected message, without the "game.json: " prefix that the test body
  // adds.
  std::string error;
};

class UiConfigErrors : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(UiConfigErrors, NameTheFileAndTheField) {
  Json root = shipped_json();
  GetParam().edit(root);
  const engine::Result<UiConfig> config = parse_ui_config(root, "game.json");
  ASSERT_FALSE(config);
  // rfind with position 0 can match only at the very start, so this is a starts-with check. That
  // lets KeysBackInTime give just "key times must" and leave the rest of the sentence free.
  EXPECT_EQ(config.error().rfind("game.json: " + GetParam().error, 0), 0u) << config.error();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiConfigErrors,
    ::testing::Values(
        BrokenCase{"NoBlock", [](Json& j) { j.erase("ui"); }, "ui: missing"},
        BrokenCase{"NegativeRate", [](Json& j) { j["ui"]["coin_animation"]["mRate"] = -1; },
                   "ui.coin_animation.mRate: expected a positive number"},
        BrokenCase{"TextNotAString", [](Json& j) { j["ui"]["texts"]["restart"] = 3; },
                   "ui.texts.restart: expected a string"},
        BrokenCase{"MissingClip", [](Json& j) { j["ui"]["clips"].erase("outStage"); }, "ui.clips.outStage: missing"},
        BrokenCase{"UnknownProperty",
                   [](Json& j) { j["ui"]["clips"]["ShowCoinClip"]["tracks"][0]["property"] = "colour"; },
                   "ui.clips.ShowCoinClip.tracks[0].property: expected position"},
        BrokenCase{"ShortVectorKey",
                   [](Json& j) { j["ui"]["clips"]["ShowCoinClip"]["tracks"][0]["keys"][1] = Json::array({0.1, 2}); },
                   "ui.clips.ShowCoinClip.tracks[0].keys[1]: expected [time, x, y, z]"},
        BrokenCase{"KeysBackInTime",
                   [](Json& j) {
                     // Element 0 of a key is its time, so the key's vector stays valid and only
                     // the order is broken. The error names index 2, the later key of the pair.
                     j["ui"]["clips"]["ShowCoinClip"]["tracks"][0]["keys"][2][0] = 0.01;
                   },
                   "ui.clips.ShowCoinClip.tracks[0].keys[2]: key times must"},
        BrokenCase{"EventWithoutMessage",
                   [](Json& j) { j["ui"]["clips"]["FailedLayerInClip"]["events"][0].erase("message"); },
                   "ui.clips.FailedLayerInClip.events[0].message: missing"}),
    [](const ::testing::TestParamInfo<BrokenCase>& p) { return p.param.what; });

}  // namespace
}  // namespace ZandrelSkyvane

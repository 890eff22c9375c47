/*
 * Parses the shipped config, then damages one field at a time and checks that the parser refuses
 * it with a message naming the file and the path of the field. Each broken case starts from a
 * fresh copy of the shipped JSON, so the one edit is the sole reason for its error. Text that is
 * cut short and a file that cannot be opened have their own messages, both led by the path.
 */
#include "game/scene/game_config.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/game/flow/shipped_config.hpp"

namespace ZandrelSkyvane {
namespace {

using Json = nlohmann::ordered_json;
// Serves as a label for the messages here; parse_game_config is handed the text itself.
constexpr const char* k_file = "assets/config/game.json";

TEST(GameConfigTest, ShippedConfigHoldsTheLevelLimitClipsAndSkinTable) {
  const GameConfig config = shipped_config();
  EXPECT_EQ(config.all_, 50);
  EXPECT_EQ(config.clips,
            (std::vector<std::string>{"click", "collision", "increase", "consume", "obtainCoin", "upgrade", "win",
                                      "lose", "unlock", "landing", "music"}));
  ASSERT_EQ(config.skins.size(), 12u);
  EXPECT_TRUE(config.skins[0].unlock);
  // From 1, because the first skin is the one unlocked from the start. Each later skin must need
  // strictly more than the one before it, so equal needs fail too.
  for (std::size_t i = 1; i < config.skins.size(); ++i) {
    EXPECT_EQ(config.skins[i].unlock_type, "video");
    EXPECT_FALSE(config.skins[i].unlock);
    EXPECT_GT(config.skins[i].unlock_need, config.skins[i - 1].unlock_need);
  }
  EXPECT_EQ(config.analytics_app_key.size(), 32u);
  EXPECT_FLOAT_EQ(config.show_speed, 1.0f);
}

TEST(GameConfigTest, BrokenFieldIsNamedWithTheFile) {
  struct Case {
    // Takes the document by reference, so a case can change a nested field or replace the whole
    // document with an array.
    std::function<void(Json&)> edit;
    std::string error;
  };
  // The tricky values: 1e-50 is above zero as a double but below the smallest float, and is
  // refused as not positive. "50" in quotes is no number, and 1 is no boolean. Array elements are
  // named by their index from 0, as in clips[2] for the third clip.
  const Case cases[] = {
      {[](Json& j) { j.erase("all_"); }, "all_: missing"},
      {[](Json& j) { j["all_"] = 0; }, "all_: expected a whole number from 1, got 0"},
      {[](Json& j) { j["all_"] = "50"; }, "all_: expected a whole number"},
      {[](Json& j) { j["is_oppo"] = 1; }, "is_oppo: expected true or false, got 1"},
      {[](Json& j) { j["show_speed"] = -1; }, "show_speed: expected a positive number, got -1"},
      {[](Json& j) { j["show_speed"] = 1e-50; }, "show_speed: expected a positive number, got 1e-50"},
      {[](Json& j) { j["clips"] = "click"; }, "clips: expected an array, got string"},
      {[](Json& j) { j["clips"][2] = 3; }, "clips[2]: expected a string, got 3"},
      {[](Json& j) { j["clips"][3] = "click"; }, "clips[3]: clip \"click\" is listed twice"},
      {[](Json& j) { j["skins"] = Json::array(); }, "skins: needs at least one skin"},
      {[](Json& j) { j["skins"][4].erase("unlock"); }, "skins[4].unlock: missing"},
      {[](Json& j) { j["skins"][5]["unlock_need"] = -2; }, "skins[5].unlock_need: expected a whole number from 0"},
      {[](Json& j) { j["skins"][1] = 7; }, "skins[1]: expected an object, got number"},
      {[](Json& j) { j["analytics_app_key"] = "3fc77aaa8cfee54b7ba62fe585593bac"; },
       "analytics_app_key: expected 32 upper-case hexadecimal characters"},
      {[](Json& j) { j["analytics_app_key"] = "ABC"; }, "analytics_app_key: expected 32"},
      {[](Json& j) { j["entry_screen"].erase("title"); }, "entry_screen.title: missing"},
      {[](Json& j) { j = Json::array(); }, "(document): expected an object, got array"},
  };
  for (const Case& c : cases) {
    Json j = shipped_json();
    c.edit(j);
    const engine::Result<GameConfig> config = parse_game_config(j.dump(), k_file);
    // Stops the test if the parse succeeds, because the next line reads an error that would not be
    // there.
    ASSERT_FALSE(config) << c.error;
    // rfind from position 0 can match nowhere but at the start, so this is a prefix test. A case
    // may therefore leave out the tail of a message, such as the offending value.
    EXPECT_EQ(config.error().rfind(std::string(k_file) + ": " + c.error, 0), 0u) << config.error();
  }
}

TEST(GameConfigTest, UnreadableFileIsOneErrorNamingIt) {
  // The closing brace is missing. The wording after "not valid JSON: " is left open; the prefix is
  // what counts.
  const engine::Result<GameConfig> cut = parse_game_config("{\"all_\": 5", k_file);
  ASSERT_FALSE(cut);
  EXPECT_EQ(cut.error().rfind(std::string(k_file) + ": not valid JSON: ", 0), 0u) << cut.error();

  const engine::Result<GameConfig> missing = load_game_config("no/such/folder/game.json");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), "no/such/folder/game.json: cannot open");
}

}  // namespace
}  // namespace ZandrelSkyvane

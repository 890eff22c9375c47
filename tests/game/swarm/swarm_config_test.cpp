/*
 * Checks the swarm section of the game config from both sides: the shipped values must lie in
 * playable ranges, and a damaged copy must be refused with a message naming the file and the
 * field. The second test takes the shipped JSON, breaks one thing in it, turns it back into text
 * and runs the whole parser on that. Both tests need a shipped config that is valid to begin with.
 */
#include "game/swarm/swarm_config.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/scene/game_config.hpp"
#include "tests/game/flow/shipped_config.hpp"

namespace ZandrelSkyvane {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* k_file = "assets/config/game.json";

TEST(SwarmConfigTest, ShippedSwarmFitsAPortraitPhoneRun) {
  const SwarmConfig c = shipped_config().swarm;
  EXPECT_GT(c.arrow_spacing, 0.0f);
  EXPECT_GE(c.show_arrow_full_number, 100);
  // The same upper limit that the parser's error text quotes in the next test.
  EXPECT_LE(c.show_arrow_full_number, 4409);
  EXPECT_GT(c.full_count, 0.0f);
  EXPECT_GT(c.sprint_time, 0.0f);
  EXPECT_GT(c.look_speed, 0.0f);
  EXPECT_LT(c.look_speed, 0.1f);
  EXPECT_FLOAT_EQ(c.arrow_core_scale_z_axis, 3.0f);
  EXPECT_EQ(c.camera.default_offset, engine::Vec3(0.0f, 3.2f, -5.45f));
  EXPECT_EQ(c.camera.check_offset, engine::Vec3(0.0f, 22.9f, -17.3f));
  EXPECT_FLOAT_EQ(c.camera.default_angle, 16.0f);
  EXPECT_FLOAT_EQ(c.camera.check_angle, 21.373f);
}

TEST(SwarmConfigTest, BrokenSwarmFieldIsNamedWithTheFile) {
  struct Case {
    std::function<void(Json&)> edit;
    std::string error;
  };
  // Two cases turn on the step from double to float: 1e-50 is above 0 as a double but rounds to 0
  // as a float, and 1e39 is past the largest float, about 3.4e38.
  const Case cases[] = {
      {[](Json& j) { j.erase("swarm"); }, "swarm: missing"},
      {[](Json& j) { j["swarm"] = 3; }, "swarm: expected an object, got number"},
      {[](Json& j) { j["swarm"].erase("arrow_spacing"); }, "swarm.arrow_spacing: missing"},
      {[](Json& j) { j["swarm"]["arrow_spacing"] = 0; }, "swarm.arrow_spacing: expected a number above 0"},
      {[](Json& j) { j["swarm"]["show_arrow_full_number"] = 4410; },
       "swarm.show_arrow_full_number: expected a whole number from 1 to 4409, got 4410"},
      {[](Json& j) { j["swarm"]["show_arrow_full_number"] = 2.5; }, "swarm.show_arrow_full_number: expected a whole"},
      {[](Json& j) { j["swarm"]["full_count"] = -4; }, "swarm.full_count: expected a number above 0"},
      {[](Json& j) { j["swarm"]["full_count"] = 1e-50; }, "swarm.full_count: expected a number above 0, got 1e-50"},
      {[](Json& j) { j["swarm"]["arrow_group_scale_zoom_with_y_aixs"] = -0.1; },
       "swarm.arrow_group_scale_zoom_with_y_aixs: expected a number from 0"},
      {[](Json& j) { j["swarm"]["sprint_time"] = "4"; }, "swarm.sprint_time: expected a number above 0, got \"4\""},
      {[](Json& j) { j["swarm"]["look_speed"] = 1.5; }, "swarm.look_speed: expected a number from 0 to 1, got 1.5"},
      {[](Json& j) { j["swarm"]["camera"]["default_offset"] = Json::array({0, 1}); },
       "swarm.camera.default_offset: expected three numbers [x, y, z], got [0,1]"},
      {[](Json& j) { j["swarm"]["camera"]["check_offset"] = Json::array({0, 1e39, 0}); },
       "swarm.camera.check_offset: expected three numbers [x, y, z], got [0,1e+39,0]"},
      {[](Json& j) { j["swarm"]["camera"].erase("check_angle"); }, "swarm.camera.check_angle: missing"},
      {[](Json& j) { j["swarm"]["consume_effect"]["burst"] = -1; }, "swarm.consume_effect.burst: expected a whole"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so one edit never reaches the next.
    Json j = shipped_json();
    c.edit(j);
    const engine::Result<GameConfig> config = parse_game_config(j.dump(), k_file);
    ASSERT_FALSE(config) << c.error;
    // rfind from position 0 can only match at the start, so this is a prefix test: an expected
    // text may stop early, as "expected a whole" does.
    EXPECT_EQ(config.error().rfind(std::string(k_file) + ": " + c.error, 0), 0u) << config.error();
  }
}

}  // namespace
}  // namespace ZandrelSkyvane

/*
 * Runs the map checker on map 4 and on damaged copies of it, and compares the list of faults it
 * returns. Each copy is edited in memory, written to a temporary file by faults_of and checked
 * from there, because check_map_file takes a path. An intact map must give an empty list, one
 * broken rule exactly one fault, and several broken rules one fault each.
 */
#include "game/track/map_invariants.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/read_text_file.hpp"

namespace ZandrelSkyvane {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Map 4 has sliding pairs, enemies off the middle and podium enemies: every invariant has
// something to break there.
Json map_4() {
  const engine::Result<std::string> text =
      engine::read_text_file(fs::path(SKYVANE_ASSETS_DIR) / "maps" / "map_4.json");
  EXPECT_TRUE(text) << text.error();
  // If the file could not be read, the expectation above has recorded it, and the empty object
  // lets parsing finish without an exception.
  return Json::parse(text ? *text : std::string("{}"));
}

class MapInvariantsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time from writing to each other's
    // file.
    file_ = fs::temp_directory_path() / ("skyvane-levelcheck-" + std::to_string(::getpid()) + ".json");
  }
  // Runs after failed tests too, and removing a file that was never written is no error.
  void TearDown() override { fs::remove(file_); }

  std::vector<std::string> faults_of(const Json& map) {
    // The stream is a temporary, so it is closed at the end of this statement and the whole text
    // is on disk before the checker reads it.
    std::ofstream(file_) << map.dump(2);
    return check_map_file(file_);
  }

  fs::path file_;
};

// Comparing with an empty list, not just asking whether it is empty, makes a failure print the
// faults.
TEST_F(MapInvariantsTest, TheShippedMapHoldsThemAll) { EXPECT_EQ(faults_of(map_4()), std::vector<std::string>{}); }

TEST_F(MapInvariantsTest, EachBrokenInvariantIsOneFaultNamingTheFileAndField) {
  struct Case {
    std::function<void(Json&)> edit;
    std::string fault;
  };
  // Each edit is picked to break one rule and leave the others whole. The check point at 282, for
  // example, is still beyond the last enemy at 278 but only 4 away, so the distance of 6 is the
  // one thing violated. Podium 4 must have 1.0 + 4 * 0.2 = 1.8, so 2.0 is a fault even though the
  // row does not fall.
  const Case cases[] = {
      // The loader's own refusals come through unchanged.
      {[](Json& j) { j["gate_rows"][0]["gates"][1] = {{"type", "Multiply"}, {"magnification", 0}}; },
       "gate_rows[0].gates[1].magnification: expected a whole number from 1 to 100, got 0"},
      {[](Json& j) { j["gate_rows"][2]["gates"][0]["magnification"] = -8; },
       "gate_rows[2].gates[0].magnification: expected a whole number from 0 to 10000, got -8"},
      {[](Json& j) { j["gate_rows"][0]["gates"][0] = {{"type", "Increase"}, {"magnification", -2}}; },
       "gate_rows[0].gates[0].magnification: expected a whole number from 0 to 10000, got -2"},
      {[](Json& j) { j["road"][0]["segments"][0].erase("center"); }, "road[0].segments[0].center: missing"},
      {[](Json& j) { j["podiums"]["row"].erase(20); }, "podiums.row: expected 21 podiums, got 20"},
      {[](Json& j) { j["enemies"][5]["at"] = 306; },
       "enemies[5].at: lies at or beyond the check point (305), where the swarm leaves the track"},
      {[](Json& j) { j.erase("destination"); }, "destination: missing"},
      {[](Json& j) { j["enemies"][2]["hp"] = 0; }, "enemies[2].hp: expected a whole number from 1 to 10000, got 0"},
      // What only the checker sees.
      {[](Json& j) { j["road"][1]["segments"][0]["start"] = {17.0, 0.0, 78.0}; },
       "road[1].segments[0].start: does not meet the previous segment's end, so the track jumps"},
      {[](Json& j) { j["gate_rows"][3]["at"] = 60.0; },
       "gate_rows[3].at: comes before gate_rows[2].at; list them in travel order"},
      {[](Json& j) { j["enemies"][1]["at"] = 30.0; }, "enemies[1].at: comes before enemies[0].at; list them in travel order"},
      {[](Json& j) { j["gate_rows"][0]["at"] = 6.0; }, "gate_rows[0].at: lies within 10 of the start"},
      {[](Json& j) { j["enemies"][0]["at"] = 69.0; }, "enemies[0].at: lies 3 from gate_rows[2].at, closer than 6"},
      {[](Json& j) { j["check_point"]["at"] = 282.0; }, "check_point.at: lies 4 from enemies[5].at, closer than 6"},
      {[](Json& j) { j["gate_rows"][1]["gates"][1].erase("slide"); },
       "gate_rows[1].gates[1].slide: differs from its partner's, so the pair parts as it slides"},
      {[](Json& j) { j["gate_rows"][3]["gates"][0]["slide"]["full_offset"] = 3.6; },
       "gate_rows[3].gates[0].slide.full_offset: carries the gate's middle beyond the road's edge (3.4 from the track)"},
      {[](Json& j) { j["enemies"][1]["offset"] = -3.0; },
       "enemies[1].offset: puts the enemy off the road (at most 2.8 either side)"},
      {[](Json& j) { j["podiums"]["row"][4]["magnification"] = 2.0; },
       "podiums.row[4].magnification: expected 1.8: the row climbs from 1.0 to 5.0 in steps of 0.2"},
  };
  for (const Case& c : cases) {
    Json j = map_4();
    c.edit(j);
    const std::vector<std::string> faults = faults_of(j);
    // Exactly one fault: a second one would mean that the edit, or the checker, also touches
    // another rule. The first fault is printed to help find it.
    ASSERT_EQ(faults.size(), 1u) << c.fault << (faults.empty() ? "" : "\nfirst: " + faults[0]);
    // The full text is compared, so the numbers and the wording after the field name count as
    // well.
    EXPECT_EQ(faults[0], file_.string() + ": " + c.fault);
  }
}

TEST_F(MapInvariantsTest, EveryFaultOfAFileIsNamed) {
  Json j = map_4();
  j["enemies"][1]["offset"] = -3.0;
  j["podiums"]["row"][4]["magnification"] = 2.0;
  // Podium 6 should have 1.0 + 6 * 0.2 = 2.2. Together with the enemy and podium 4 this makes
  // three faults, so the check must go on after the first one.
  j["podiums"]["row"][6]["magnification"] = 2.0;
  EXPECT_EQ(faults_of(j).size(), 3u);
}

}  // namespace
}  // namespace ZandrelSkyvane

/*
 * Checks the reading of map files against the maps in the assets folder and against damaged copies
 * of them. One test loads the first five maps through load_map_file and holds them to rules of
 * level design. Others take map_0 as JSON, change it in memory, dump it to text and hand that to
 * parse_map_file. Both functions return either a MapFile or an error text that begins with the
 * file name. The edited copies are never written to disk, but many expectations rest on the
 * contents of map_0.
 */
#include "game/track/map_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/read_text_file.hpp"
#include "game/track/podium.hpp"

namespace ZandrelSkyvane {
namespace {

using Json = nlohmann::ordered_json;
// Serves only as the name that parse_map_file puts at the front of an error. The text to parse is
// passed separately, so this path is not used to open anything here.
constexpr const char* k_file = "assets/maps/map_0.json";
// Covers map_0 to map_4. A further level joins the difficulty test only when this number goes up.
constexpr std::size_t k_hand_made_maps = 5;

// The folder is the macro SKYVANE_ASSETS_DIR, fixed at compile time; shipped_map(3) gives
// maps/map_3.json below it.
std::filesystem::path shipped_map(std::size_t n) {
  return std::filesystem::path(SKYVANE_ASSETS_DIR) / "maps" / ("map_" + std::to_string(n) + ".json");
}

// Returns a new tree on each call, so a caller may edit it freely. EXPECT_TRUE is used because
// ASSERT_TRUE needs a function that returns void; an unreadable file is reported with its error,
// but the function does not stop there.
Json shipped_json(std::size_t n) {
  const engine::Result<std::string> text = engine::read_text_file(shipped_map(n));
  EXPECT_TRUE(text) << text.error();
  return Json::parse(text ? *text : std::string());
}

// Counts over all rows of the map. A gate slides when its optional slide is set, so a row with one
// still and one sliding gate adds 1.
std::size_t sliding_gates(const MapFile& map) {
  std::size_t n = 0;
  for (const MapGateRow& row : map.gate_rows)
    n += static_cast<std::size_t>(std::count_if(row.gates.begin(), row.gates.end(), [](const MapGate& g) { return g.slide.has_value(); }));
  return n;
}

// Walks the maps in number order and carries the length and the strongest enemy of one map over to
// the next. Both comparisons are strict, so two neighbouring maps of equal length or equal top hp
// fail. The starting zeros stand in for a predecessor of map_0.
TEST(MapFileTest, ShippedMapsAreFiveLevelsOfRisingDifficulty) {
  float previous_length = 0.0f;
  std::int32_t previous_hp = 0;
  for (std::size_t n = 0; n < k_hand_made_maps; ++n) {
    SCOPED_TRACE("map_" + std::to_string(n));
    const engine::Result<MapFile> map = load_map_file(shipped_map(n));
    // The rest of the loop body reads the map, so a failed load has to end the test here.
    ASSERT_TRUE(map) << map.error();
    // The length is measured along the line built from the road pieces, so it follows any change
    // to a segment.
    const float length = track_line_of(map->road).length();
    EXPECT_GT(length, previous_length);
    EXPECT_GE(length, 150.0f);
    EXPECT_LE(length, 330.0f);
    previous_length = length;

    // Stays 0 for a map without enemies, and the comparison below then fails, so a map needs at
    // least one enemy with positive hp.
    std::int32_t hp = 0;
    for (const MapEnemy& e : map->enemies) hp = std::max(hp, e.def.hp);
    EXPECT_GT(hp, previous_hp) << "the strongest track enemy grows";
    previous_hp = hp;

    // Compares two truth values and so works both ways: map_0 and map_1 must have no sliding gate,
    // map_2 to map_4 at least one.
    EXPECT_EQ(sliding_gates(*map) > 0, n >= 2) << "sliding gates come in the later maps";
    // At least one row must offer a choice between two gates.
    EXPECT_TRUE(std::any_of(map->gate_rows.begin(), map->gate_rows.end(),
                            [](const MapGateRow& row) { return row.gates.size() == 2; }));
    // The check point is near the end, after every gate and enemy.
    EXPECT_GT(map->check_at, length - 25.0f);

    // The number of podiums has to be checked first: the loop below goes by the actual size, so a
    // list that is too short would otherwise pass unnoticed.
    ASSERT_EQ(map->podiums.size(), k_map_podium_count);
    // podium_count turns a multiplier into its step number, so the podiums must stand in rising
    // order without gaps: index 0 holds 1.0 (step 1), index 5 holds 2.0 (step 6) and index 20
    // holds 5.0 (step 21).
    for (std::size_t i = 0; i < map->podiums.size(); ++i) {
      EXPECT_EQ(podium_count(map->podiums[i].magnification), static_cast<std::int32_t>(i) + 1) << "podium " << i;
      EXPECT_FALSE(map->podiums[i].enemies.empty()) << "podium " << i;
    }
  }
}

// Each case breaks map_0 in its own way and gives the message expected for it: the path of the
// field, then what is wrong with it. The indexes and several numbers belong to map_0 as shipped,
// such as the check point at 160 and the track length of 168.08, so a change to that map may call
// for changes here.
TEST(MapFileTest, BrokenFieldIsNamedWithTheFile) {
  struct Case {
    // Takes the whole document by reference, so an edit can replace even the root, as the case
    // that turns it into an array does.
    std::function<void(Json&)> edit;
    // The part of the message that follows the file name.
    std::string error;
  };
  // Unknown fields are errors, so a misspelt key such as "ofset" cannot pass for an optional field
  // left out. Gate limits depend on the type: Multiply and Division need 1 to 100, Increase and
  // Reduce take 0 to 10000. Of the extreme values, 3e38 still fits a float, whose largest value is
  // about 3.4e38, but twice that does not. At the other end 1e-46 is a positive double that
  // narrows to 0, as the smallest positive float is about 1.4e-45.
  const Case cases[] = {
      {[](Json& j) { j.erase("speed"); }, "speed: missing"},
      {[](Json& j) { j["speed"] = "fast"; }, "speed: expected a number, got \"fast\""},
      {[](Json& j) { j["speed"] = 0; }, "speed: expected a number from 1 to 100, got 0"},
      {[](Json& j) { j["colour"] = 1; }, "colour: unknown field"},
      {[](Json& j) { j["road"] = Json::array(); }, "road: needs at least one road piece"},
      {[](Json& j) { j["road"] = Json::object(); }, "road: expected an array, got object"},
      {[](Json& j) { j["road"][1]["segments"] = Json::array(); }, "road[1].segments: needs at least one segment"},
      {[](Json& j) { j["road"][0]["segments"][1]["center"] = {1, 2}; },
       "road[0].segments[1].center: expected [x, y, z], got [1,2]"},
      {[](Json& j) { j["road"][1]["segments"][0]["end"][2] = "z"; },
       "road[1].segments[0].end[2]: expected a number, got \"z\""},
      {[](Json& j) { j["road"][0]["segments"][0].erase("start"); }, "road[0].segments[0].start: missing"},
      {[](Json& j) { j["gate_rows"][2]["gates"][0]["type"] = "Modulo"; },
       "gate_rows[2].gates[0].type: unknown gate type \"Modulo\"; expected Increase, Reduce, Multiply or Division"},
      {[](Json& j) { j["gate_rows"][0]["gates"][1]["type"] = 2; },
       "gate_rows[0].gates[1].type: expected a string, got 2"},
      {[](Json& j) { j["gate_rows"][0]["gates"][0]["magnification"] = 2.5; },
       "gate_rows[0].gates[0].magnification: expected a whole number from 0 to 10000, got 2.5"},
      {[](Json& j) { j["gate_rows"][0]["gates"][0] = {{"type", "Division"}, {"magnification", 0}}; },
       "gate_rows[0].gates[0].magnification: expected a whole number from 1 to 100, got 0"},
      {[](Json& j) { j["gate_rows"][0]["gates"][0] = {{"type", "Multiply"}, {"magnification", 0}}; },
       "gate_rows[0].gates[0].magnification: expected a whole number from 1 to 100, got 0"},
      {[](Json& j) { j["gate_rows"][0]["gates"][1] = {{"type", "Increase"}, {"magnification", -3}}; },
       "gate_rows[0].gates[1].magnification: expected a whole number from 0 to 10000, got -3"},
      {[](Json& j) { j["gate_rows"][1]["gates"][0] = {{"type", "Reduce"}, {"magnification", -1}}; },
       "gate_rows[1].gates[0].magnification: expected a whole number from 0 to 10000, got -1"},
      {[](Json& j) { j["gate_rows"][1]["gates"] = {j["gate_rows"][0]["gates"][0], j["gate_rows"][0]["gates"][0],
                                                    j["gate_rows"][0]["gates"][0]}; },
       "gate_rows[1].gates: expected one gate or a pair, got 3"},
      {[](Json& j) { j["gate_rows"][1]["gates"][0]["slide"] = {{"full_offset", 2}, {"time", 0}}; },
       "gate_rows[1].gates[0].slide.time: expected a number from 0.1 to 60, got 0"},
      {[](Json& j) { j["gate_rows"][1]["gates"][0]["slide"] = {{"full_offset", 2}, {"time", 1}, {"start_x", 3}}; },
       "gate_rows[1].gates[0].slide.start_x: lies outside -full_offset .. +full_offset"},
      {[](Json& j) { j["gate_rows"][4]["at"] = 165; },
       "gate_rows[4].at: lies at or beyond the check point (160), where the swarm leaves the track"},
      {[](Json& j) { j["enemies"][0]["kind"] = "Dragon"; }, "enemies[0].kind: unknown enemy kind \"Dragon\""},
      {[](Json& j) { j["enemies"][1]["at"] = 1000; }, "enemies[1].at: lies off the track, which is 168.08 long"},
      {[](Json& j) { j["enemies"][0]["ofset"] = 1; }, "enemies[0].ofset: unknown field"},
      {[](Json& j) { j["enemies"][0]["default_coin"] = -1; },
       "enemies[0].default_coin: expected a whole number from 0 to 10000, got -1"},
      {[](Json& j) { j["check_point"]["at"] = -1; }, "check_point.at: lies off the track"},
      {[](Json& j) { j["podiums"]["row"].erase(3); }, "podiums.row: expected 21 podiums, got 20"},
      {[](Json& j) { j["podiums"]["row"][20].erase("magnification"); }, "podiums.row[20].magnification: missing"},
      {[](Json& j) { j["podiums"]["row"][3]["enemies"][0]["hp"] = "lots"; },
       "podiums.row[3].enemies[0].hp: expected a whole number from 1 to 10000, got \"lots\""},
      {[](Json& j) { j["podiums"]["row"][3]["enemies"][0]["at"] = 5; }, "podiums.row[3].enemies[0].at: unknown field"},
      {[](Json& j) { j["podiums"]["fireworks"] = true; },
       "podiums.fireworks: expected a whole number from 0 to 10, got true"},
      {[](Json& j) { j.erase("destination"); }, "destination: missing"},
      {[](Json& j) { j = Json::array(); }, "(document): expected an object, got array"},
      // Values that overflow a sum, turn positions into NaN or make a level that never ends.
      {[](Json& j) { j["speed"] = 1e-30; }, "speed: expected a number from 1 to 100, got 1e-30"},
      {[](Json& j) { j["speed"] = 3e38; }, "speed: expected a number from 1 to 100, got 3e+38"},
      {[](Json& j) { j["road"][0]["segments"][0]["end"][2] = 3e38; },
       "road[0].segments[0].end[2]: expected a number from -10000 to 10000, got 3e+38"},
      {[](Json& j) {
         // The list built here has exactly 500 entries, which is within the limit by itself. The
         // expected count of 502 is two higher, so it takes in more than this piece's own
         // segments.
         j["road"][1]["segments"] = Json::array();
         for (int i = 0; i < 500; ++i) j["road"][1]["segments"].push_back(j["road"][0]["segments"][0]);
       },
       "road[1].segments: holds 502; expected 1 to 500"},
      {[](Json& j) { j["road"][1]["segments"][1]["end"] = {16.0, 0.0, 9000.0}; },
       "road: makes a track 8998.08 long; at most 5000"},
      {[](Json& j) {
         // All these rows stand at the same place and have no gates, which breaks other rules too.
         // The expected message is about their number, so that limit has to be checked before the
         // single rows are judged.
         j["gate_rows"] = Json::array();
         for (int i = 0; i < 10000; ++i) j["gate_rows"].push_back({{"at", 1}, {"gates", Json::array()}});
       },
       "gate_rows: holds 10000; at most 200"},
      {[](Json& j) { j["gate_rows"][3]["at"] = 21.0; },
       "gate_rows[3].at: lies 1 from gate_rows[0]; rows need 2 between them"},
      {[](Json& j) { j["gate_rows"][0]["gates"][0] = {{"type", "Multiply"}, {"magnification", 1000}}; },
       "gate_rows[0].gates[0].magnification: expected a whole number from 1 to 100, got 1000"},
      {[](Json& j) { j["gate_rows"][1]["gates"][0]["slide"] = {{"full_offset", 3e38}, {"time", 1}}; },
       "gate_rows[1].gates[0].slide.full_offset: expected a number above 0 and up to 10, got 3e+38"},
      {[](Json& j) { j["enemies"][0]["offset"] = 3e38; },
       "enemies[0].offset: expected a number from -10 to 10, got 3e+38"},
      {[](Json& j) { j["enemies"][0]["hp"] = 0; }, "enemies[0].hp: expected a whole number from 1 to 10000, got 0"},
      {[](Json& j) { j["podiums"]["row"][0]["enemies"][0]["default_coin"] = 2147483647; },
       "podiums.row[0].enemies[0].default_coin: expected a whole number from 0 to 10000, got 2147483647"},
      {[](Json& j) { j["podiums"]["row"][0]["enemies"][0]["increase_zoom"] = 2147483647; },
       "podiums.row[0].enemies[0].increase_zoom: expected a whole number from 0 to 10000, got 2147483647"},
      {[](Json& j) { j["gate_rows"] = Json::array(); j["enemies"] = Json::array(); j["check_point"]["at"] = 0; },
       "check_point.at: expected a number from 10 to 5000, got 0"},
      {[](Json& j) { j["podiums"]["fireworks"] = 1000000; },
       "podiums.fireworks: expected a whole number from 0 to 10, got 1000000"},
      {[](Json& j) { j["podiums"]["spacing"] = 3e38; },
       "podiums.spacing: expected a number above 0 and up to 100, got 3e+38"},
      {[](Json& j) { j["podiums"]["gap"] = 0; }, "podiums.gap: expected a number above 0 and up to 100, got 0"},
      {[](Json& j) { j["podiums"]["row"][2]["magnification"] = 1e9; },
       "podiums.row[2].magnification: expected a number above 0 and up to 100, got 1000000000"},
      {[](Json& j) {
         // Adds ten copies of the first enemy to the one already there: 1 + 10 = 11, one over the
         // limit.
         for (int i = 0; i < 10; ++i) j["podiums"]["row"][4]["enemies"].push_back(j["podiums"]["row"][4]["enemies"][0]);
       },
       "podiums.row[4].enemies: holds 11; at most 10"},
      {[](Json& j) { j["destination"]["after_last_podium"] = 3e38; },
       "destination.after_last_podium: expected a number above 0 and up to 100, got 3e+38"},
      // Above 0 as a double, but 0 as the float the game plays with.
      {[](Json& j) { j["podiums"]["row"][2]["magnification"] = 1e-300; },
       "podiums.row[2].magnification: expected a number above 0 and up to 100, got 1e-300"},
      {[](Json& j) { j["podiums"]["gap"] = 1e-50; }, "podiums.gap: expected a number above 0 and up to 100, got 1e-50"},
      {[](Json& j) { j["podiums"]["spacing"] = 1e-46; },
       "podiums.spacing: expected a number above 0 and up to 100, got 1e-46"},
      {[](Json& j) { j["gate_rows"][1]["gates"][0]["slide"] = {{"full_offset", 1e-50}, {"time", 1}}; },
       "gate_rows[1].gates[0].slide.full_offset: expected a number above 0 and up to 10, got 1e-50"},
      {[](Json& j) { j["destination"]["after_last_podium"] = 1e-300; },
       "destination.after_last_podium: expected a number above 0 and up to 100, got 1e-300"},
  };
  for (const Case& c : cases) {
    // A new copy for each case, since the edit changes the document in place and must not carry
    // over into the next case.
    Json j = shipped_json(0);
    c.edit(j);
    // The edited tree is turned back into text, because the parser takes JSON text and not a tree.
    const engine::Result<MapFile> map = parse_map_file(j.dump(), k_file);
    // The loop has no trace label, so the expected message tells which case was accepted by
    // mistake.
    ASSERT_FALSE(map) << c.error;
    // With position 0, rfind can match only at the very start, so this is a prefix test. The
    // message must begin with, for example, "assets/maps/map_0.json: speed: missing" and may go on
    // after that.
    EXPECT_EQ(map.error().rfind(std::string(k_file) + ": " + c.error, 0), 0u) << map.error();
  }
}

// The counterpart of the broken fields: edits that look doubtful but must load. They are all made
// to one document, so they have to be accepted together.
TEST(MapFileTest, ValuesTheFormatLeavesOpenAreTaken) {
  Json j = shipped_json(0);
  // A magnification of 0 is in range for Reduce, while Multiply and Division start at 1.
  j["gate_rows"][0]["gates"][0] = {{"type", "Reduce"}, {"magnification", 0}};
  // start_x is left out and has to read as 0, the middle of the range from -full_offset to
  // +full_offset.
  j["gate_rows"][1]["gates"][0]["slide"] = {{"full_offset", 2}, {"time", 1.5}};
  j["enemies"][0].erase("offset");
  j["enemies"][1]["kind"] = "Lieutenants";  // the short name serves too
  j["podiums"]["row"][0]["enemies"] = Json::array();
  const engine::Result<MapFile> map = parse_map_file(j.dump(), k_file);
  ASSERT_TRUE(map) << map.error();
  EXPECT_EQ(map->gate_rows[0].gates[0].magnification, 0);
  // slide is optional, so it is checked before the next line reads through it.
  ASSERT_TRUE(map->gate_rows[1].gates[0].slide);
  EXPECT_EQ(map->gate_rows[1].gates[0].slide->start_x, 0.0f);
  EXPECT_EQ(map->enemies[0].offset, 0.0f);
  EXPECT_EQ(map->enemies[1].def.kind, EnemyKind::Lieutenants);
  EXPECT_TRUE(map->podiums[0].enemies.empty());
}

// Text that is not JSON and a file that cannot be opened both come back as an error value, not as
// an exception.
TEST(MapFileTest, UnreadableFileIsOneErrorNamingIt) {
  const engine::Result<MapFile> cut = parse_map_file("{\"speed\": 5", k_file);
  ASSERT_FALSE(cut);
  // Only the start is compared; the detail after "not valid JSON" is left open.
  EXPECT_EQ(cut.error().rfind(std::string(k_file) + ": not valid JSON: ", 0), 0u) << cut.error();

  const engine::Result<MapFile> missing = load_map_file("no/such/folder/map_9.json");
  ASSERT_FALSE(missing);
  // Here the whole message is fixed, with the path just as it was passed in.
  EXPECT_EQ(missing.error(), "no/such/folder/map_9.json: cannot open");
}

}  // namespace
}  // namespace ZandrelSkyvane

/*
 * Compares the objects built from each map template with a separate parse of the same JSON file,
 * so most expected values come from the data and not from constants. The fixture registers the
 * templates once; tests then instantiate a level by number and walk the transform tree by path.
 * Error lines logged on the way gather in errors_, which must stay empty for a good map. The last
 * two tests use a World and Resources of their own over a temporary or absent folder, but still
 * share the fixture's log sink.
 */
#include "game/build/map_template.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/box_collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/view/text_mesh.hpp"
#include "game/track/base_enemy.hpp"
#include "game/track/check_helper.hpp"
#include "game/track/destination_helper.hpp"
#include "game/track/map_file.hpp"
#include "game/track/map_helper.hpp"
#include "game/track/podium.hpp"
#include "game/track/portal_kinds.hpp"
#include "game/track/portal_trigger_helper.hpp"

namespace ZandrelSkyvane {
namespace {

using engine::Vec3;

// An exclusive limit: levels 0 to 49 get a template, 50 does not.
constexpr std::int32_t k_levels = 50;
// The layout tests go through maps 0 to 4. It is also the period of the repeats: level 10 without
// a file takes map 10 % 5 = 0.
constexpr std::size_t k_hand_made_maps = 5;

std::filesystem::path shipped_assets() { return SKYVANE_ASSETS_DIR; }

// Parses the file without going through Resources, so a test has something independent to compare
// with. A failed load is recorded as a test failure and yields an empty MapFile, which lets the
// caller go on to its own comparisons.
MapFile shipped_map(std::size_t n) {
  engine::Result<MapFile> map = load_map_file(shipped_assets() / "maps" / ("map_" + std::to_string(n) + ".json"));
  EXPECT_TRUE(map) << map.error();
  return map ? *map : MapFile{};
}

// Member order matters here: resources_ needs world_, and registration_errors_ needs resources_.
// All members are initialised before the constructor body installs the sink, so errors_ receives
// no lines from the fixture's own registration; those problems are seen through
// registration_errors_.
class MapTemplateTest : public ::testing::Test {
 protected:
  MapTemplateTest() {
    engine::set_log_sink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(line);
    });
  }
  // The sink captures this. The destructor body runs before the members are destroyed, so no later
  // log line can reach a dead errors_.
  ~MapTemplateTest() override { engine::set_log_sink(nullptr); }

  // Earlier maps are not removed by another call, so tests that load several start their lookups
  // at the returned root and not at the world.
  engine::GameObject& load(std::int32_t n) {
    engine::Result<engine::GameObject&> map = resources_.instantiate(map_template_path(n));
    EXPECT_TRUE(map) << map.error();
    return *map;
  }

  engine::World world_;
  engine::Resources resources_{world_, shipped_assets().string()};
  std::vector<std::string> errors_;
  std::vector<std::string> registration_errors_ = register_map_templates(resources_, k_levels);
};

// A path that is not found gives an empty list, so a missing group shows up as a wrong count. The
// order is that of the children, which the tests match index by index with the order in the file.
std::vector<engine::GameObject*> children(const engine::GameObject& root, std::string_view path) {
  std::vector<engine::GameObject*> out;
  if (engine::Transform* parent = root.transform().find(path))
    for (engine::Transform* child : parent->children()) out.push_back(&child->game_object());
  return out;
}

// Repeats of the first five for levels without a file: BrokenMapFileIsOneErrorAndItsLevelDoesNotLoad.
TEST_F(MapTemplateTest, EveryLevelUpToTheLimitHasAMapOfItsOwn) {
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(registration_errors_.empty()) << registration_errors_.front();
  for (std::int32_t n = 0; n < k_levels; ++n) EXPECT_TRUE(resources_.has_template(map_template_path(n))) << n;
  EXPECT_FALSE(resources_.has_template(map_template_path(k_levels)));
  EXPECT_EQ(map_template_path(7), "Skyvane/Prefabs/map/map_7");

  // Level 7 lies past the first five but has a file, so its path must follow map_7.json and not
  // the map it would otherwise repeat, 7 % 5 = 2.
  engine::GameObject& seven = load(7);
  EXPECT_EQ(seven.name(), "map_7");
  EXPECT_EQ(seven.get_component<PathDefind>()->path, track_line_of(shipped_map(7).road).points());
}

TEST_F(MapTemplateTest, BuiltMapHasTheLayoutTheRunReliesOn) {
  for (std::size_t n = 0; n < k_hand_made_maps; ++n) {
    SCOPED_TRACE("map_" + std::to_string(n));
    const MapFile file = shipped_map(n);
    engine::GameObject& root = load(static_cast<std::int32_t>(n));
    world_.step(1);

    MapHelper* helper = root.get_component<MapHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->speed, file.speed);
    ASSERT_EQ(helper->path.get(), root.get_component<PathDefind>());
    EXPECT_EQ(helper->path->helper.get(), helper);
    std::size_t segments = 0;
    for (const MapRoadPiece& piece : file.road) segments += piece.segments.size();
    // Ten points are sampled for each segment, so a road of pieces with 2 and 1 segments gives 30.
    // Points are counted over the whole road, whereas path_list has one entry for each piece.
    ASSERT_EQ(helper->path->path.size(), 10 * segments) << "sampled on creation";
    EXPECT_EQ(helper->path->path, track_line_of(file.road).points());
    EXPECT_EQ(helper->path_list.size(), file.road.size());

    // Gates: the contact box "ban1" two levels below the gate root, both tagged "Portal".
    std::size_t gates = 0, sliding = 0;
    // The file groups gates by row while the built map keeps them in one flat list, so the
    // expected count is the sum over the rows. Sliding gates are counted apart, to be matched
    // below with the portals that really are of the derived type.
    for (const MapGateRow& row : file.gate_rows) {
      gates += row.gates.size();
      for (const MapGate& g : row.gates) sliding += g.slide ? 1 : 0;
    }
    const std::vector<engine::GameObject*> gate_roots = children(root, "Gates");
    ASSERT_EQ(gate_roots.size(), gates);
    std::size_t dynamic = 0;
    for (engine::GameObject* gate : gate_roots) {
      EXPECT_EQ(gate->tag(), "Portal");
      const BasePortal* portal = gate->get_component<BasePortal>();
      ASSERT_NE(portal, nullptr);
      dynamic += dynamic_cast<const SlidingPortal*>(portal) ? 1 : 0;
      const engine::Transform* contact = portal->son->find("ban1");
      ASSERT_NE(contact, nullptr);
      EXPECT_EQ(&contact->parent()->parent()->game_object(), gate);
      EXPECT_EQ(contact->game_object().tag(), "Portal");
      EXPECT_NE(contact->game_object().get_component<PortalTriggerHelper>(), nullptr);
      const auto* box = contact->game_object().get_component<engine::BoxCollider>();
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->is_trigger());
      EXPECT_FALSE(portal->tips->text().empty());
    }
    EXPECT_EQ(dynamic, sliding);

    const std::vector<engine::GameObject*> enemies = children(root, "Enemies");
    ASSERT_EQ(enemies.size(), file.enemies.size());
    // Enemies are built in file order, so index i names the same enemy on both sides. Those
    // standing on the road must report on_podium() false; the ones under a podium report true.
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      EXPECT_EQ(enemies[i]->tag(), "Enemy");
      const BaseEnemy* enemy = enemies[i]->get_component<BaseEnemy>();
      ASSERT_NE(enemy, nullptr);
      EXPECT_EQ(enemy->hp, file.enemies[i].def.hp);
      EXPECT_FALSE(enemy->on_podium());
    }

    // Podium names count from 0, so this is the twenty-first. The lookup goes by the full name,
    // including the space and the brackets.
    engine::Transform* last = root.transform().find("Podiums/Podium (20)");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->game_object().tag(), "Podium");
    const std::vector<engine::GameObject*> podiums = children(root, "Podiums");
    ASSERT_EQ(podiums.size(), k_map_podium_count);
    for (std::size_t i = 0; i < podiums.size(); ++i) {
      EXPECT_EQ(podiums[i]->name(), "Podium (" + std::to_string(i) + ")");
      const Podium* podium = podiums[i]->get_component<Podium>();
      ASSERT_NE(podium, nullptr);
      EXPECT_EQ(podium->magnification, file.podiums[i].magnification);
      ASSERT_EQ(podium->enemy_papa->child_count(), static_cast<int>(file.podiums[i].enemies.size()));
      // Reads the first enemy directly, so each podium in these files needs at least one.
      EXPECT_TRUE(podium->enemy_papa->child(0).game_object().get_component<BaseEnemy>()->on_podium());
      // The number of fireworks is set once for the map, and each podium gets that many.
      EXPECT_EQ(podium->fireworks_effects.size(), static_cast<std::size_t>(file.fireworks));
    }

    engine::Transform* check = root.transform().find("Check");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->game_object().tag(), "Check");
    EXPECT_NE(check->game_object().get_component<CheckHelper>(), nullptr);
    ASSERT_TRUE(helper->destination);
    EXPECT_EQ(helper->destination->game_object().tag(), "Destination");
    EXPECT_NE(helper->destination->game_object().get_component<DestinationHelper>(), nullptr);
    EXPECT_EQ(helper->end_target->position(), helper->path->path.back());
    EXPECT_TRUE(errors_.empty()) << errors_.front();
  }
}

// The swarm sprints straight from the check point to the destination and must cross every podium,
// each contact box at the core's height.
TEST_F(MapTemplateTest, PodiumsStandOnTheSprintLineBetweenCheckPointAndDestination) {
  // Splits each podium's offset from the check point into a part along the sprint line and a
  // remainder. With the line running from (0,0,0) to (0,0,100), a podium at (2,0,30) has ahead =
  // 30 and aside = (2,0,0), so it would be 2 units off the line and fail.
  for (std::int32_t n = 0; n < static_cast<std::int32_t>(k_hand_made_maps); ++n) {
    SCOPED_TRACE("map_" + std::to_string(n));
    engine::GameObject& root = load(n);
    const Vec3 from = root.transform().find("Check")->position();
    const Vec3 to = root.get_component<MapHelper>()->destination->position();
    const Vec3 along = glm::normalize(to - from);
    // Starting at 0 demands that the first podium lies beyond the check point. Each later one must
    // be strictly farther, so two at the same distance fail, and the last must come before the
    // destination.
    float previous = 0.0f;
    for (engine::GameObject* podium : children(root, "Podiums")) {
      const Vec3 offset = podium->transform().position() - from;
      const float ahead = glm::dot(offset, along);
      const Vec3 aside = offset - ahead * along;
      // Height is left out of the sideways distance, because the contact box is checked for it
      // separately.
      EXPECT_NEAR(std::hypot(aside.x, aside.z), 0.0f, 1e-3f) << podium->name();
      EXPECT_GT(ahead, previous) << podium->name();
      previous = ahead;
      const auto* box = podium->get_component<engine::BoxCollider>();
      // The box centre is relative to the podium, so the two heights are added: a podium at 0.5
      // with a centre at 1.0 gives the required 1.5.
      EXPECT_NEAR(podium->transform().position().y + box->center().y, 1.5f, 1e-4f) << podium->name();
    }
    EXPECT_LT(previous, glm::distance(from, to));
  }
}

TEST_F(MapTemplateTest, GatesOfAPairRecordEachOtherAfterTheFirstContactStep) {
  const MapFile file = shipped_map(1);
  engine::GameObject& root = load(1);
  world_.step(2);
  const std::vector<engine::GameObject*> gates = children(root, "Gates");
  // Index of the row's first gate in the flat list. Rows of 2, 1 and 2 gates start at 0, 2 and 3,
  // so the advance at the end of the loop must happen for single gates too.
  std::size_t g = 0;
  for (const MapGateRow& row : file.gate_rows) {
    if (row.gates.size() == 1) {
      // A gate alone in its row must stay without a partner, even with other rows on the same
      // road.
      EXPECT_FALSE(gates[g]->get_component<BasePortal>()->partner) << gates[g]->name();
    } else {
      const BasePortal* left = gates[g]->get_component<BasePortal>();
      const BasePortal* right = gates[g + 1]->get_component<BasePortal>();
      EXPECT_EQ(left->partner.get(), right) << gates[g]->name();
      EXPECT_EQ(right->partner.get(), left) << gates[g + 1]->name();
    }
    g += row.gates.size();
  }
}

// A folder of its own, removed at the end.
struct TempAssets {
  // mkdtemp replaces the X characters in place, so it gets the string's own buffer and the
  // finished name is read back from it. The maps subfolder is needed because registration looks
  // for map files there.
  TempAssets() {
    std::string pattern = (std::filesystem::temp_directory_path() / "skyvane-maps-XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    path = pattern;
    std::filesystem::create_directory(path / "maps");
  }
  ~TempAssets() {
    // With an error code, remove_all reports a failure without throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // registration reads it.
  void write(const std::string& name, const std::string& text) const { std::ofstream(path / "maps" / name) << text; }
  std::filesystem::path path;
};

// Returns the raw text, so that a test can damage one field and leave the rest of a valid file
// intact.
std::string shipped_text(std::size_t n) {
  std::ifstream in(shipped_assets() / "maps" / ("map_" + std::to_string(n) + ".json"));
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(MapTemplateTest, BrokenMapFileIsOneErrorAndItsLevelDoesNotLoad) {
  TempAssets assets;
  assets.write("map_0.json", shipped_text(0));
  std::string broken = shipped_text(1);
  // The key with its quotes is 7 characters long. The result is still valid JSON, so the error has
  // to come from the check of field names and not from the parser.
  broken.replace(broken.find("\"speed\""), 7, "\"sped\"");
  assets.write("map_1.json", broken);
  assets.write("map_01.json", "not a map name");
  assets.write("notes.txt", "ignored");
  engine::World world;
  engine::Resources resources(world, assets.path.string());
  // The sink serves the whole process, so lines logged through the local Resources land in the
  // fixture's errors_ as well.
  errors_.clear();

  const std::vector<std::string> errors = register_map_templates(resources, 12);
  const std::string file = (assets.path / "maps" / "map_1.json").string();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], file + ": sped: unknown field");
  EXPECT_EQ(errors_, errors) << "logged as it is";
  // Levels 5 and 10 repeat map 0. Levels 6 and 11 would repeat the broken map 1 and go missing
  // with it, and level 2 has neither a file nor a map to repeat. The two files with other names
  // add no error and no level.
  for (std::int32_t n : {0, 5, 10}) EXPECT_TRUE(resources.has_template(map_template_path(n))) << n;
  for (std::int32_t n : {1, 6, 11, 2}) EXPECT_FALSE(resources.has_template(map_template_path(n))) << n;

  // The current map stays: asking for the broken level fails and builds nothing.
  ASSERT_TRUE(resources.instantiate(map_template_path(0)));
  EXPECT_FALSE(resources.instantiate(map_template_path(1)));
  world.step(1);
  // Exactly one helper proves both halves: the failed request left no partly built map behind, and
  // map_0 was not removed to make room.
  const std::vector<MapHelper*> maps = world.find_objects_of_type<MapHelper>();
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps[0]->game_object().name(), "map_0");
}

TEST_F(MapTemplateTest, MissingMapFolderIsOneError) {
  engine::World world;
  engine::Resources resources(world, "no/such/assets");
  errors_.clear();
  const std::vector<std::string> errors = register_map_templates(resources, 5);
  ASSERT_EQ(errors.size(), 1u);
  // rfind with position 0 looks only at the start of the string, so whatever follows this prefix
  // in the message is left open.
  EXPECT_EQ(errors[0].rfind("no/such/assets/maps: cannot read the map folder", 0), 0u) << errors[0];
  EXPECT_FALSE(resources.has_template(map_template_path(0)));
}

}  // namespace
}  // namespace ZandrelSkyvane

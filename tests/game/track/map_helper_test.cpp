/*
 * Tests how a whole map is taken out of the world, by destroying its root and by sweeping up its
 * enemies. The tests instantiate map_0 from its shipped file and work through the MapHelper on the
 * root object. Destruction takes effect at the end of a frame, so world_.step has to run before
 * counting what is left. Enemies are counted by tag across the world, which includes those no
 * longer under the map root.
 */
#include "game/track/map_helper.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/arrows/arrow_test_world.hpp"
#include "game/build/enemy_builder.hpp"
#include "game/build/map_template.hpp"
#include "game/track/base_enemy.hpp"
#include "game/track/map_file.hpp"

namespace ZandrelSkyvane {
namespace {

class MapHelperTest : public ArrowTestWorld {
 protected:
  MapHelper& make_map() {
    engine::Result<MapFile> file = load_map_file(shipped_assets_folder() + "/maps/map_0.json");
    EXPECT_TRUE(file) << file.error();
    engine::GameObject& root =
        world_.instantiate(map_template(std::make_shared<const MapFile>(std::move(*file)), "map_0"));
    return *root.get_component<MapHelper>();
  }
  std::size_t enemies() const { return world_.find_all_with_tag("Enemy").size(); }
  int free_arrows() const { return pool_.free_count(k_arrow_pool_name, "FishboneArrow"); }
};

TEST_F(MapHelperTest, DestroySelfTakesTheWholeMapAtTheEndOfTheFrame) {
  MapHelper& map = make_map();
  map.destroy_self();
  EXPECT_NE(world_.find("map_0"), nullptr);
  world_.step(1);
  EXPECT_EQ(world_.find("map_0"), nullptr);
  EXPECT_EQ(enemies(), 0u);
}

TEST_F(MapHelperTest, CleanArrowSweepsEveryEnemyAlsoTheKilledOnesThatLeftTheMap) {
  MapHelper& map = make_map();
  world_.step(1);
  ASSERT_GT(enemies(), 2u);
  // A killed track enemy has left the map with its stuck arrows.
  BaseEnemy& killed = *world_.find_with_tag("Enemy")->get_component<BaseEnemy>();
  // The call that returns true counts as a hit as well, hence the start at 1: false, false, true
  // gives 3.
  int stuck = 1;
  while (!killed.under_attack()) ++stuck;
  killed.extract_residual_value();
  ASSERT_EQ(killed.transform().parent(), nullptr);
  const int free_before = free_arrows();

  // The killed enemy is no longer under the map root, so destroying the map does not reach it; the
  // sweep has to.
  map.destroy_self();
  map.sweep_enemies();
  world_.step(1);
  EXPECT_EQ(enemies(), 0u);
  EXPECT_EQ(free_arrows(), free_before + stuck) << "the stuck arrows are back in the pool";
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(MapHelperTest, CleanArrowWithoutEnemiesDoesNothingAndSkipsTaggedNonEnemies) {
  MapHelper& map = make_map();
  map.sweep_enemies();
  world_.step(1);
  map.sweep_enemies();  // nothing left to sweep
  engine::GameObject& impostor = world_.create_object("Scarecrow");
  impostor.set_tag("Enemy");
  // Drops earlier errors, so that the single one expected below can only come from the Scarecrow.
  errors_.clear();
  map.sweep_enemies();
  world_.step(1);
  EXPECT_EQ(world_.find("Scarecrow"), &impostor);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("\"Scarecrow\" is tagged Enemy but is no enemy"), std::string::npos) << errors_[0];
}

}  // namespace
}  // namespace ZandrelSkyvane

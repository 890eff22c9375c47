// Each skin draws its own model: the pool's kind for a skin index carries that skin's swarm-detail mesh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/view/mesh_renderer.hpp"
#include "engine/view/view_system.hpp"
#include "game/arrows/game_pool_item_type.hpp"
#include "tests/game/arrows/arrow_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

using ArrowSkinModelTest = ArrowTestWorld;

// Registers a mesh under the swarm model name of each skin, then takes an arrow per skin and
// compares the mesh its model child draws.
TEST_F(ArrowSkinModelTest, ArrowsOfEachSkinIndexDrawThatSkinsModel) {
  // Distinct stand-ins, so a skin wired to a neighbour's model would show.
  std::vector<engine::MeshId> meshes;
  for (int skin = 0; skin < k_game_pool_item_count; ++skin) {
    const std::string model(game_pool_item_swarm_model(static_cast<GamePoolItemType>(skin)));
    ASSERT_FALSE(model.empty()) << skin;
    // The meshes have no geometry because just their ids are compared. They are stored in skin
    // order, so the skin index finds the expected id below.
    meshes.push_back(world_.view().add_model(model, {.name = model, .vertices = {}, .indices = {}}));
  }
  for (int skin = 0; skin < k_game_pool_item_count; ++skin) {
    engine::Transform* arrow = controller_->get_item(static_cast<GamePoolItemType>(skin));
    ASSERT_NE(arrow, nullptr) << skin;
    const engine::Transform* model = arrow->find(k_arrow_model_name);
    ASSERT_NE(model, nullptr) << skin;
    const auto* renderer = model->game_object().get_component<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr) << skin;
    EXPECT_EQ(renderer->mesh(), meshes[static_cast<std::size_t>(skin)])
        << game_pool_item_name(static_cast<GamePoolItemType>(skin));
  }
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// The swarm name is the skin's full model name with "_swarm" added, so the two lookups have to
// stay in step.
TEST(GamePoolItemModel, EachSkinsSwarmModelStandsInForItsOwnFullModel) {
  for (int skin = 0; skin < k_game_pool_item_count; ++skin) {
    const auto type = static_cast<GamePoolItemType>(skin);
    EXPECT_EQ(game_pool_item_swarm_model(type), std::string(game_pool_item_model(type)) + "_swarm") << skin;
  }
}

// -1 and the item count are the nearest values outside the valid range, which runs from 0 to the
// count minus one.
TEST(GamePoolItemModel, AValueOutsideTheSkinsHasNoModel) {
  for (int value : {-1, k_game_pool_item_count}) {
    EXPECT_TRUE(game_pool_item_model(static_cast<GamePoolItemType>(value)).empty()) << value;
    EXPECT_TRUE(game_pool_item_swarm_model(static_cast<GamePoolItemType>(value)).empty()) << value;
  }
}

}  // namespace
}  // namespace ZandrelSkyvane

/*
 * Tests how ModelMeshes turns a model name into a mesh id, with a box standing in when there is no
 * model to load. The fixture collects error lines, so the tests can check what is reported as well
 * as what is returned.
 */
#include "engine/view/model_meshes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/view/view_assets.hpp"

namespace engine {
namespace {

class ModelMeshesTest : public ::testing::Test {
 protected:
  ModelMeshesTest() {
    set_log_sink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors_.emplace_back(line);
    });
  }
  // The sink captures this fixture, so it is removed before errors_ goes away.
  ~ModelMeshesTest() override { set_log_sink(nullptr); }

  World world_;
  Resources resources_{world_, SKYVANE_ASSETS_DIR};
  ViewAssets assets_;
  // Takes assets_, which therefore has to be declared first.
  ModelMeshes models_{assets_};
  std::vector<std::string> errors_;
};

TEST_F(ModelMeshesTest, AShippedModelLoadsOnceAndSharesTheDecodedMesh) {
  const MeshId id = models_.get("podium", &resources_);
  EXPECT_EQ(models_.get("podium", &resources_), id);
  EXPECT_NE(id, models_.box());
  // Comparing addresses proves that the mesh is shared with the loaded model, not copied.
  EXPECT_EQ(assets_.meshes.get(id), &resources_.model("podium").value()->mesh);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// The failure is remembered: the second request gives the box again without a second error.
TEST_F(ModelMeshesTest, AMissingModelIsTheBoxWithOneErrorNamingIt) {
  for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(models_.get("no_such_model", &resources_), models_.box());
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_.front().find("no_such_model"), std::string::npos) << errors_.front();
}

TEST_F(ModelMeshesTest, WithoutResourcesEveryModelIsTheBoxAndNothingIsReported) {
  EXPECT_EQ(models_.get("podium", nullptr), models_.box());
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace engine

/*
 * Loads shipped models by name through the engine's own loader and measures the decoded meshes.
 * Two builder functions supply the tables the tests loop over: the expected size range and
 * triangle budget of each model, and the pairs of a model and its cheaper far version. Both derive
 * names from the same skin and enemy lists, so a new entry there is tested without touching the
 * tests. The fixture gives each test a fresh world and loader, and the last test instead loads a
 * damaged copy from a temporary folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An axis-aligned box that starts inside out, min at the largest float and max at the lowest, so
// the first vertex sets both corners. A mesh without vertices leaves it inverted, and its size
// then fails the minimum checks.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};
  Vec3 size() const { return max - min; }
  // Inclusive on every side, so a point lying exactly on the box counts as held.
  bool holds(Vec3 p) const { return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max)); }
};

Bounds bounds_of(const MeshData& mesh) {
  Bounds b;
  for (const Vertex& v : mesh.vertices) {
    b.min = glm::min(b.min, v.position);
    b.max = glm::max(b.max, v.position);
  }
  return b;
}

// Limits for one model, with sizes compared per axis and both ends and the triangle count
// inclusive.
struct Expected {
  std::string name;
  Vec3 min_size;
  Vec3 max_size;
  std::size_t max_triangles;
};

// Stems, not file names: "red" gives arrow_red, arrow_red_swarm and arrow_red_swarm_far, and all
// three must exist.
constexpr const char* k_arrow_skins[] = {"fishbone", "stick", "elemental", "red",        "orange_blue", "spatula",
                                         "black",    "centipede", "green", "magic_wand", "barbecue", "baguette"};

constexpr const char* k_enemies[] = {"enemy_soldier", "enemy_sergeant", "enemy_lieutenant"};

std::string full_arrow(const char* skin) { return std::string("arrow_") + skin; }
std::string swarm_arrow(const char* skin) { return full_arrow(skin) + "_swarm"; }
std::string far_of(const std::string& model) { return model + "_far"; }

struct StandIn {
  std::string model;
  std::string stand_in;
};

// The models drawn with a cheaper stand-in far off, and the enemies' far stand-ins with theirs.
std::vector<StandIn> far_stand_ins() {
  std::vector<StandIn> out;
  for (const char* enemy : k_enemies) {
    // Enemies form a chain, enemy_soldier to enemy_soldier_far to enemy_soldier_tiny, so the
    // triangle saving must hold at both steps.
    out.push_back({enemy, far_of(enemy)});
    out.push_back({far_of(enemy), std::string(enemy) + "_tiny"});
  }
  for (const char* skin : k_arrow_skins) out.push_back({swarm_arrow(skin), far_of(swarm_arrow(skin))});
  return out;
}

// Sizes in world units: arrows about 1 long along z, gates and enemies man-sized or more,
// the podium filling its 8 x 1 x 4 contact box. A swarm draws thousands of arrows, so its
// stand-ins stay within a few triangles.
std::vector<Expected> expected_models() {
  std::vector<Expected> out;
  for (const char* skin : k_arrow_skins) {
    out.push_back({full_arrow(skin), {0.05f, 0.05f, 0.9f}, {0.4f, 0.4f, 1.1f}, 400});
    out.push_back({swarm_arrow(skin), {0.05f, 0.05f, 0.9f}, {0.4f, 0.4f, 1.1f}, 24});
    out.push_back({far_of(swarm_arrow(skin)), {0.03f, 0.0f, 0.9f}, {0.4f, 0.4f, 1.1f}, 4});
  }
  out.push_back({"enemy_soldier", {0.8f, 1.9f, 0.4f}, {1.3f, 2.3f, 1.2f}, 600});
  out.push_back({"enemy_sergeant", {0.8f, 2.1f, 0.4f}, {1.5f, 2.6f, 1.4f}, 600});
  out.push_back({"enemy_lieutenant", {0.8f, 2.4f, 0.4f}, {1.7f, 3.0f, 1.6f}, 600});
  out.push_back({"gate_frame", {2.8f, 3.3f, 0.2f}, {3.4f, 3.7f, 0.6f}, 200});
  out.push_back({"gate_panel", {2.5f, 2.9f, 0.0f}, {2.7f, 3.3f, 0.01f}, 4});
  // Equal limits pin the size exactly, apart from the rounding tolerance of the size test.
  out.push_back({"podium", {8.0f, 1.0f, 4.0f}, {8.0f, 1.0f, 4.0f}, 200});
  out.push_back({"check_point", {6.0f, 3.0f, 0.1f}, {14.0f, 6.0f, 1.0f}, 400});
  out.push_back({"finish", {6.0f, 3.0f, 0.1f}, {14.0f, 6.0f, 1.0f}, 400});
  out.push_back({"coin", {0.9f, 0.9f, 0.05f}, {1.1f, 1.1f, 0.2f}, 300});
  out.push_back({"shadow_blob", {1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f}, 2});
  out.push_back({"box", {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, 12});
  for (const char* enemy : k_enemies) {
    const auto near = std::find_if(out.begin(), out.end(), [&](const Expected& e) { return e.name == enemy; });
    out.push_back({far_of(enemy), near->min_size, near->max_size, near->max_triangles});
    out.push_back({std::string(enemy) + "_tiny", near->min_size, near->max_size, near->max_triangles});
  }
  return out;
}

// The loader is built with the world, so the world must stay declared first: members are
// constructed in declaration order and destroyed in reverse.
class ShippedModels : public ::testing::Test {
 protected:
  World world_;
  Resources resources_{world_, SKYVANE_ASSETS_DIR};
};

TEST_F(ShippedModels, EveryModelDecodesAtItsSizeWithItsFrontsOutward) {
  for (const Expected& e : expected_models()) {
    auto model = resources_.model(e.name);
    ASSERT_TRUE(model) << model.error();
    const MeshData& mesh = model.value()->mesh;
    const std::size_t triangles = mesh.indices.size() / 3;
    EXPECT_GT(triangles, 0u) << e.name;
    EXPECT_LE(triangles, e.max_triangles) << e.name;
    const Vec3 size = bounds_of(mesh).size();
    for (int axis = 0; axis < 3; ++axis) {
      // The tolerance absorbs float rounding where minimum and maximum are equal: a podium 7.99995
      // wide passes, one 7.999 wide fails.
      EXPECT_GE(size[axis] + 1e-4f, e.min_size[axis]) << e.name << " axis " << axis;
      EXPECT_LE(size[axis] - 1e-4f, e.max_size[axis]) << e.name << " axis " << axis;
    }
    // Flat shading: a face's corners carry its normal, and the face winds clockwise seen from
    // that side. A wrong winding anywhere would show the model inside out.
    std::size_t inward = 0;
    for (std::size_t t = 0; t < triangles; ++t) {
      const Vertex& a = mesh.vertices[mesh.indices[t * 3]];
      const Vertex& b = mesh.vertices[mesh.indices[t * 3 + 1]];
      const Vertex& c = mesh.vertices[mesh.indices[t * 3 + 2]];
      // Corners (0,0,0), (1,0,0), (0,1,0) give a cross product of +z, which agrees with a +z
      // normal; swapping the last two gives -z and is counted. A triangle with no area gives zero
      // and is counted too.
      if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal) <= 0.0f) ++inward;
    }
    EXPECT_EQ(inward, 0u) << e.name;
  }
}

TEST_F(ShippedModels, ArrowsPointAlongZ) {
  for (const Expected& e : expected_models()) {
    // A prefix test: rfind from position 0 can match only at the start. Full, swarm and far arrows
    // all pass it.
    if (e.name.rfind("arrow_", 0) != 0) continue;
    const Bounds b = bounds_of(resources_.model(e.name).value()->mesh);
    EXPECT_NEAR(b.max.z, 0.5f, 0.05f) << e.name;
    EXPECT_NEAR(b.min.z, -0.5f, 0.05f) << e.name;
  }
}

TEST_F(ShippedModels, SwarmArrowsSpanTheLengthOfTheirFullModels) {
  for (const char* skin : k_arrow_skins) {
    auto full = resources_.model(full_arrow(skin));
    auto swarm = resources_.model(swarm_arrow(skin));
    ASSERT_TRUE(full) << full.error();
    ASSERT_TRUE(swarm) << swarm.error();
    const Bounds f = bounds_of(full.value()->mesh);
    const Bounds s = bounds_of(swarm.value()->mesh);
    // Comparing both ends rather than the lengths also catches a swarm arrow shifted along z.
    EXPECT_NEAR(s.min.z, f.min.z, 0.01f) << skin;
    EXPECT_NEAR(s.max.z, f.max.z, 0.01f) << skin;
  }
}

// Drawn where its model shows small, a stand-in must stand where the model does, as long or tall,
// and cost less.
TEST_F(ShippedModels, FarStandInsSpanTheirModelsBoundsInAtMostThreeQuartersOfItsTriangles) {
  for (const auto& [name, stand_in] : far_stand_ins()) {
    auto model = resources_.model(name);
    auto far = resources_.model(stand_in);
    ASSERT_TRUE(model) << model.error();
    ASSERT_TRUE(far) << far.error();
    const Bounds m = bounds_of(model.value()->mesh);
    const Bounds f = bounds_of(far.value()->mesh);
    constexpr float k_slack = 0.03f;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(f.min[axis] + k_slack, m.min[axis]) << name << " axis " << axis;
      EXPECT_LE(f.max[axis] - k_slack, m.max[axis]) << name << " axis " << axis;
    }
    const Vec3 size = m.size();
    // Picks the axis whose two ends must match, with ties going to y, then x. A size of (0.1, 0.1,
    // 1.0) fails both comparisons with z and gives 2; (1.0, 2.0, 0.8) gives 1.
    const int longest = size.y >= size.x && size.y >= size.z ? 1 : size.x >= size.z ? 0 : 2;
    EXPECT_NEAR(f.min[longest], m.min[longest], k_slack) << name;
    EXPECT_NEAR(f.max[longest], m.max[longest], k_slack) << name;
    EXPECT_LE(far.value()->mesh.indices.size() * 4, model.value()->mesh.indices.size() * 3) << name;
  }
}

TEST_F(ShippedModels, EnemiesCarryTheirArrowPointsOnTheFrontOfTheBody) {
  for (const char* name : k_enemies) {
    auto model = resources_.model(name);
    ASSERT_TRUE(model) << model.error();
    const Bounds b = bounds_of(model.value()->mesh);
    for (int i = 0; i < 4; ++i) {
      const std::string point = "ArrowLocation (" + std::to_string(i) + ")";
      // The name must match exactly, space and brackets included. The pointer is null when the
      // model has no such point, so the test stops before reading its position.
      const ModelPoint* found = model.value()->find_point(point);
      ASSERT_NE(found, nullptr) << name << " " << point;
      EXPECT_TRUE(b.holds(found->position)) << name << " " << point;
      EXPECT_LT(found->position.z, 0.0f) << name << " " << point << " faces the swarm";
    }
  }
}

TEST_F(ShippedModels, ACutShippedFileIsAnErrorNamingIt) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("skyvane_shipped_models_" + std::to_string(::getpid()));
  fs::create_directories(root / "models");
  std::ifstream in(fs::path(SKYVANE_ASSETS_DIR) / "models" / "coin.gltf", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Half of a JSON text lacks its closing brackets, so it cannot parse as a whole document.
  text.resize(text.size() / 2);
  // The temporary stream closes at the end of this statement, so the cut file is fully written
  // before the loader opens it.
  std::ofstream(root / "models" / "coin.gltf", std::ios::binary) << text;

  Resources resources(world_, root.string());
  auto model = resources.model("coin");
  ASSERT_FALSE(model);
  EXPECT_NE(model.error().find((root / "models" / "coin.gltf").string()), std::string::npos) << model.error();
  fs::remove_all(root);
}

}  // namespace
}  // namespace engine

// Which mesh the draw list hands the GPU for an item with a far stand-in.
#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "render/draw_list.hpp"

namespace render {
namespace {

enum class StandIn { none, live, released, never_made };

struct Case {
  const char* what;
  float ahead;
  StandIn stand_in;
  bool transparent;
  bool drawn_far;
};

// A sphere of radius 1 on a 200-pixel-high view with a 90-degree field: 100 / ahead pixels.
constexpr float k_below_px = 10.0f;
const engine::MeshData k_rod{"rod", {{{-1, 0, 0}}, {{1, 0, 0}}, {{0, 0, 0}}}, {0, 1, 2}};

engine::CameraView forward_camera() {
  engine::CameraView camera;
  camera.projection = glm::perspectiveLH_ZO(glm::radians(90.0f), 1.0f, 0.1f, 100.0f);
  camera.viewport = {0, 0, 200, 200};
  return camera;
}

engine::MeshItem item_at(engine::MeshId mesh, engine::MaterialId material, float ahead, engine::MeshId stand_in) {
  engine::MeshItem item{mesh, material, glm::translate(Mat4(1.0f), {0, 0, ahead})};
  item.far = {stand_in, k_below_px};
  return item;
}

const Case k_cases[] = {
    {"near", 5.0f, StandIn::live, false, false},
    {"far", 40.0f, StandIn::live, false, true},
    {"far, transparent", 40.0f, StandIn::live, true, true},
    {"no stand-in", 40.0f, StandIn::none, false, false},
    {"just over the threshold", 9.9f, StandIn::live, false, false},
    {"just under the threshold", 10.1f, StandIn::live, false, true},
    {"stand-in released", 40.0f, StandIn::released, false, false},
    {"stand-in never made", 40.0f, StandIn::never_made, false, false},
};

TEST(FarStandIn, TheDrawListPicksTheStandInOnlyWhereTheMeshShowsSmall) {
  for (const Case& c : k_cases) {
    engine::ViewAssets assets;
    const engine::MeshId mesh = assets.meshes.add(k_rod);
    const engine::MeshId far = assets.meshes.add(k_rod);
    engine::MeshId stand_in;
    if (c.stand_in == StandIn::live || c.stand_in == StandIn::released) stand_in = far;
    if (c.stand_in == StandIn::released) assets.meshes.release(far);
    if (c.stand_in == StandIn::never_made) stand_in = {99, 1};
    engine::Material material;
    material.transparent = c.transparent;
    engine::RenderFrame frame;
    frame.meshes.push_back(item_at(mesh, assets.materials.add(material), c.ahead, stand_in));

    DrawList list;
    list.build(frame, forward_camera(), assets);
    const std::vector<MeshBatch>& batches = c.transparent ? list.blended_batches : list.opaque;
    ASSERT_EQ(batches.size(), 1u) << c.what;
    EXPECT_EQ(batches[0].mesh, c.drawn_far ? far : mesh) << c.what;
    EXPECT_EQ(batches[0].mesh_data, assets.meshes.get(batches[0].mesh)) << c.what;
  }
}

TEST(FarStandIn, NearAndFarItemsOfOneMeshAreABatchOfEachMesh) {
  engine::ViewAssets assets;
  const engine::MeshId mesh = assets.meshes.add(k_rod);
  const engine::MeshId far = assets.meshes.add(k_rod);
  const engine::MaterialId material = assets.materials.add({});
  engine::RenderFrame frame;
  for (const float ahead : {40.0f, 5.0f, 50.0f}) frame.meshes.push_back(item_at(mesh, material, ahead, far));
  DrawList list;
  list.build(frame, forward_camera(), assets);
  ASSERT_EQ(list.opaque.size(), 2u);
  EXPECT_EQ(list.opaque[0].mesh, far);
  EXPECT_EQ(list.opaque[0].count, 2u);
  EXPECT_EQ(list.opaque[1].mesh, mesh);
  EXPECT_EQ(list.opaque[1].count, 1u);
}

}  // namespace
}  // namespace render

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

engine::MeshItem item_at(engine::MeshId mesh, engine::MaterialId material, float ahead) {
  return {mesh, material, glm::translate(Mat4(1.0f), {0, 0, ahead})};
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
    assets.far_stand_ins.set(mesh, {stand_in, k_below_px});
    engine::RenderFrame frame;
    frame.meshes.push_back(item_at(mesh, assets.materials.add(material), c.ahead));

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
  assets.far_stand_ins.set(mesh, {far, k_below_px});
  engine::RenderFrame frame;
  for (const float ahead : {40.0f, 5.0f, 50.0f}) frame.meshes.push_back(item_at(mesh, material, ahead));
  DrawList list;
  list.build(frame, forward_camera(), assets);
  ASSERT_EQ(list.opaque.size(), 2u);
  EXPECT_EQ(list.opaque[0].mesh, far);
  EXPECT_EQ(list.opaque[0].count, 2u);
  EXPECT_EQ(list.opaque[1].mesh, mesh);
  EXPECT_EQ(list.opaque[1].count, 1u);
}

// A stand-in's own stand-in takes over farther out, each judged by the first mesh's sphere; a
// chain named in a circle still ends.
TEST(FarStandIn, AStandInsOwnStandInTakesOverFartherOut) {
  engine::ViewAssets assets;
  const engine::MeshId mesh = assets.meshes.add(k_rod);
  const engine::MeshId far = assets.meshes.add(k_rod);
  const engine::MeshId tiny = assets.meshes.add(k_rod);
  const engine::MaterialId material = assets.materials.add({});
  assets.far_stand_ins.set(mesh, {far, k_below_px});
  assets.far_stand_ins.set(far, {tiny, k_below_px / 4.0f});
  struct Step {
    float ahead;
    engine::MeshId drawn;
  };
  for (const Step c : {Step{5.0f, mesh}, Step{20.0f, far}, Step{39.0f, far}, Step{41.0f, tiny}}) {
    engine::RenderFrame frame;
    frame.meshes.push_back(item_at(mesh, material, c.ahead));
    DrawList list;
    list.build(frame, forward_camera(), assets);
    ASSERT_EQ(list.opaque.size(), 1u) << c.ahead;
    EXPECT_EQ(list.opaque[0].mesh, c.drawn) << c.ahead;
  }
  assets.far_stand_ins.set(tiny, {mesh, k_below_px});
  engine::RenderFrame frame;
  frame.meshes.push_back(item_at(mesh, material, 80.0f));
  DrawList list;
  list.build(frame, forward_camera(), assets);
  EXPECT_EQ(list.opaque.size(), 1u);
}

// A released mesh's entry does not pass to the next mesh given its slot.
TEST(FarStandIn, AReleasedMeshsStandInIsNotInherited) {
  engine::ViewAssets assets;
  const engine::MeshId old_mesh = assets.meshes.add(k_rod);
  const engine::MeshId far = assets.meshes.add(k_rod);
  assets.far_stand_ins.set(old_mesh, {far, k_below_px});
  assets.meshes.release(old_mesh);
  const engine::MeshId mesh = assets.meshes.add(k_rod);
  ASSERT_EQ(mesh.slot, old_mesh.slot);
  EXPECT_FALSE(assets.far_stand_ins.find(mesh).mesh);
  EXPECT_EQ(assets.far_stand_ins.find(old_mesh).mesh, far);
}

}  // namespace
}  // namespace render

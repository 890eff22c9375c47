#include "render/draw_list.hpp"

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace render {
namespace {

// At the origin looking down +z.
engine::CameraView forward_camera() {
  // The view matrix keeps its default, so the projection alone sets what is seen: 60 degrees in a
  // square picture, depths 0.1 to 100.
  engine::CameraView camera;
  camera.projection = glm::perspectiveLH_ZO(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);
  return camera;
}

TEST(DrawList, BlendedThingsGoBackToFrontMergingOnlyNeighbours) {
  engine::ViewAssets assets;
  // Three default vertices will do, as only order and batching are looked at and nothing is
  // rasterised.
  const engine::MeshId quad = assets.meshes.add({"quad", {{}, {}, {}}, {0, 1, 2}});
  engine::Material glass;
  glass.transparent = true;
  const engine::MaterialId material = assets.materials.add(glass);
  engine::RenderFrame frame;
  const engine::CameraView camera = forward_camera();
  // Pushed out of depth order, so the expected order can only come from sorting.
  for (float z : {5.0f, 20.0f, 10.0f}) {
    frame.meshes.push_back({quad, material, glm::translate(Mat4(1.0f), {0.0f, 0.0f, z})});
  }
  engine::TextItem label;
  label.text = "X2";
  // Between the panes at 20 and 10, so the label has to split a run that shares mesh and material
  // and could otherwise be one batch.
  label.world = glm::translate(Mat4(1.0f), {0.0f, 0.0f, 15.0f});
  frame.texts.push_back(label);

  DrawList list;
  list.build(frame, camera, assets);
  // 20, the label at 15, then 10 and 5 as one batch.
  ASSERT_EQ(list.blended.size(), 3u);
  EXPECT_EQ(list.blended[0].kind, BlendedDraw::Kind::meshes);
  EXPECT_EQ(list.blended[1].kind, BlendedDraw::Kind::text);
  EXPECT_EQ(list.blended[2].kind, BlendedDraw::Kind::meshes);
  const MeshBatch& far = list.blended_batches[list.blended[0].index];
  const MeshBatch& near = list.blended_batches[list.blended[2].index];
  EXPECT_EQ(far.count, 1u);
  // Column 3 of the matrix is the translation. Translating the identity rounds nothing, so exact
  // comparison is fine.
  EXPECT_EQ(list.instances[far.first].world[3].z, 20.0f);
  ASSERT_EQ(near.count, 2u);
  // Inside a batch the far instance must still come first, because one draw blends its instances
  // in order.
  EXPECT_EQ(list.instances[near.first].world[3].z, 10.0f);
  EXPECT_EQ(list.instances[near.first + 1].world[3].z, 5.0f);
  EXPECT_TRUE(list.opaque.empty());
}

TEST(DrawList, ItemsOutsideTheCameraLayersOrWithStaleIdsAreLeftOut) {
  engine::ViewAssets assets;
  const engine::MeshId quad = assets.meshes.add({"quad", {{}, {}, {}}, {0, 1, 2}});
  const engine::MeshId gone = assets.meshes.add({"gone", {{}, {}, {}}, {0, 1, 2}});
  // The id kept in gone is now stale, yet the frame below still names it.
  assets.meshes.release(gone);
  const engine::MaterialId material = assets.materials.add({});
  engine::RenderFrame frame;
  const Mat4 ahead = glm::translate(Mat4(1.0f), {0.0f, 0.0f, 5.0f});
  frame.meshes = {{quad, material, ahead, Vec4(1.0f), 0},
                  {quad, material, ahead, Vec4(1.0f), 3},
                  {quad, material, ahead, Vec4(1.0f), 5},
                  {quad, material, ahead, Vec4(1.0f), 40},  // no such layer
                  {gone, material, ahead, Vec4(1.0f), 0}};
  engine::CameraView camera = forward_camera();
  // Layers 0 and 3 pass. The item with the released mesh is also on layer 0, so its stale id is
  // the only reason to drop it.
  camera.layer_mask = 1u << 0 | 1u << 3;
  DrawList list;
  list.build(frame, camera, assets);
  ASSERT_EQ(list.opaque.size(), 1u);
  // The two kept items differ only in layer, which does not split a batch.
  EXPECT_EQ(list.opaque[0].count, 2u);
  EXPECT_EQ(list.instances.size(), 2u);
}

TEST(DrawList, BlobShadowsAreOneBatchUnderTheSortedBlendedThings) {
  engine::ViewAssets assets;
  const engine::MeshId quad = assets.meshes.add({"quad", {{}, {}, {}}, {0, 1, 2}});
  engine::Material shadow;
  shadow.shading = engine::Shading::shadow;
  // Transparent like the panels, so it must be the shading that sends these to shadows instead of
  // blended.
  shadow.transparent = true;
  const engine::MaterialId blob = assets.materials.add(shadow);
  engine::Material glass;
  glass.transparent = true;
  const engine::MaterialId panel = assets.materials.add(glass);
  engine::RenderFrame frame;
  // Shadows at 5, 15 and 25 with a panel between each pair: sorted together, five draws.
  for (float z : {5.0f, 10.0f, 15.0f, 20.0f, 25.0f}) {
    // 10 and 20 divide by ten and become panels; 5, 15 and 25 become shadows.
    const bool is_panel = static_cast<int>(z) % 10 == 0;
    frame.meshes.push_back({quad, is_panel ? panel : blob, glm::translate(Mat4(1.0f), {0.0f, 0.0f, z})});
  }
  DrawList list;
  list.build(frame, forward_camera(), assets);
  ASSERT_EQ(list.shadows.size(), 1u);
  EXPECT_EQ(list.shadows[0].count, 3u);
  // Without the shadows between them the panels are neighbours: one draw, far one first.
  ASSERT_EQ(list.blended.size(), 1u);
  const MeshBatch& panels = list.blended_batches[list.blended[0].index];
  ASSERT_EQ(panels.count, 2u);
  EXPECT_EQ(list.instances[panels.first].world[3].z, 20.0f);
  EXPECT_TRUE(list.opaque.empty());
}

TEST(DrawList, MeshesOutsideTheViewAreLeftOutOpaqueOrBlended) {
  engine::ViewAssets assets;
  // A unit box around its origin.
  const engine::MeshId box = assets.meshes.add({"box", {{{-0.5f, -0.5f, -0.5f}}, {{0.5f, 0.5f, 0.5f}}, {}}, {0, 1, 2}});
  const engine::MaterialId solid = assets.materials.add({});
  engine::Material glass;
  glass.transparent = true;
  const engine::MaterialId clear = assets.materials.add(glass);
  engine::RenderFrame frame;
  for (const engine::MaterialId material : {solid, clear}) {
    // At depth 10 the view reaches 10 * tan(30) = 5.77 to each side. The box at 6.2 spans 5.7 to
    // 6.7, so its centre is out of view while its left edge is not; culling by centre alone would
    // lose it. Each material gets all four places, so 4 of 8 items stay.
    for (const Vec3 at : {Vec3{0, 0, 10}, Vec3{0, 0, -3}, Vec3{40, 0, 10}, Vec3{6.2f, 0, 10}}) {
      frame.meshes.push_back({box, material, glm::translate(Mat4(1.0f), at)});
    }
  }
  DrawList list;
  list.build(frame, forward_camera(), assets);
  // Ahead and the one half inside the right edge; behind and far right are gone.
  ASSERT_EQ(list.opaque.size(), 1u);
  EXPECT_EQ(list.opaque[0].count, 2u);
  ASSERT_EQ(list.blended_batches.size(), 1u);
  EXPECT_EQ(list.blended_batches[0].count, 2u);
  EXPECT_EQ(list.instances.size(), 4u);
}

TEST(DrawList, FoggedMeshesWhollyPastTheFogsEndAreLeftOut) {
  engine::ViewAssets assets;
  const engine::MeshId box = assets.meshes.add({"box", {{{-0.5f, -0.5f, -0.5f}}, {{0.5f, 0.5f, 0.5f}}, {}}, {0, 1, 2}});
  const engine::MaterialId fogged = assets.materials.add({});
  engine::Material clear_air;
  clear_air.fog = false;
  const engine::MaterialId unfogged = assets.materials.add(clear_air);
  engine::CameraView camera = forward_camera();
  camera.sky.fog_end = 50.0f;
  engine::RenderFrame frame;
  // Inside the fog's end, straddling it and past it, fogged; then past it without fog.
  for (const float z : {40.0f, 50.5f, 60.0f}) frame.meshes.push_back({box, fogged, glm::translate(Mat4(1.0f), {0, 0, z})});
  // Stands exactly where a fogged box is dropped, so the material's fog flag is the only
  // difference.
  frame.meshes.push_back({box, unfogged, glm::translate(Mat4(1.0f), {0, 0, 60.0f})});
  DrawList list;
  list.build(frame, camera, assets);
  // The box at 50.5 has its front face at 50.0, right at the fog's end, so it is not wholly past
  // it and stays.
  ASSERT_EQ(list.instances.size(), 3u);
  EXPECT_EQ(list.instances[0].world[3].z, 40.0f);
  EXPECT_EQ(list.instances[1].world[3].z, 50.5f);
  EXPECT_EQ(list.instances[2].world[3].z, 60.0f);
  ASSERT_EQ(list.opaque.size(), 2u);
  // Two items stand at 60, and depth cannot tell which one was kept; the material of the second
  // batch can.
  EXPECT_EQ(list.opaque[1].material, unfogged);
}

// A wall near the lens that fades there is dithered into holes: what stands behind it shows
// through them, so it must hide nothing; a wall that does not fade still does.
TEST(DrawList, AWallFadingNearTheLensHidesNothingBehindIt) {
  engine::ViewAssets assets;
  // 10 x 10, 5 ahead, its front toward the camera.
  const engine::MeshId wall =
      assets.meshes.add({"wall", {{{-5, -5, 5}}, {{-5, 5, 5}}, {{5, 5, 5}}, {{5, -5, 5}}}, {0, 1, 2, 0, 2, 3}});
  const engine::MeshId box = assets.meshes.add({"box", {{{-0.5f, -0.5f, -0.5f}}, {{0.5f, 0.5f, 0.5f}}, {}}, {0, 1, 2}});
  engine::Material fading;
  fading.near_fade = true;
  engine::Material ground;
  ground.near_fade = false;
  const engine::MaterialId solid = assets.materials.add({});
  engine::CameraView camera = forward_camera();
  camera.near_fade = {4.5f, 7.0f};
  for (const auto& [material, drawn] : {std::pair{fading, 2u}, std::pair{ground, 1u}}) {
    const engine::MaterialId wall_material = assets.materials.add(material);
    engine::RenderFrame frame;
    frame.meshes.push_back({wall, wall_material, Mat4(1.0f)});
    frame.meshes.push_back({box, solid, glm::translate(Mat4(1.0f), {0, 0, 20})});
    DrawList list;
    list.build(frame, camera, assets);
    EXPECT_EQ(list.instances.size(), drawn) << (material.near_fade ? "fading wall" : "ground wall");
  }
}

}  // namespace
}  // namespace render

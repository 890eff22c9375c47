/*
 * Tests that an AssetStore id stays tied to the asset it was given for.
 */
#include "engine/view/asset_store.hpp"

#include <gtest/gtest.h>

#include "engine/view/mesh_data.hpp"

namespace engine {
namespace {

MeshData named(const char* name) {
  MeshData mesh;
  mesh.name = name;
  return mesh;
}

TEST(AssetStore, AReleasedIdReadsAsUnknownEvenWhenItsSlotIsReused) {
  AssetStore<MeshData, MeshId> meshes;
  const MeshId road = meshes.add(named("road"));
  ASSERT_NE(meshes.get(road), nullptr);
  meshes.release(road);
  EXPECT_EQ(meshes.get(road), nullptr);
  const MeshId next = meshes.add(named("next road"));
  // This makes the next checks count: both ids name one slot, so the slot alone can't tell the old
  // from the new.
  EXPECT_EQ(next.slot, road.slot);
  EXPECT_EQ(meshes.get(road), nullptr);
  EXPECT_EQ(meshes.get(next)->name, "next road");
  meshes.release(road);  // a stale release leaves the new asset alone
  EXPECT_NE(meshes.get(next), nullptr);
  // A default id matches no asset.
  EXPECT_EQ(meshes.get(MeshId{}), nullptr);
  EXPECT_EQ(meshes.size(), 1u);
}

}  // namespace
}  // namespace engine

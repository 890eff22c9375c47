#include "render/gpu_cache.hpp"

#include <gtest/gtest.h>

#include "engine/view/asset_id.hpp"

namespace render {
namespace {

TEST(GpuCache, AReleasedIdFreesOnlyWhatWasMadeOfIt) {
  GpuCache<engine::MeshId, int> cache;
  const engine::MeshId old{1, 1};
  const engine::MeshId reused{1, 2};  // the slot's next asset
  cache.store(old, 7);
  cache.erase(old);
  EXPECT_EQ(cache.find(old), nullptr);

  cache.store(reused, 8);
  cache.erase(old);  // a stale id must not free its slot's newer asset
  ASSERT_NE(cache.find(reused), nullptr);
  EXPECT_EQ(*cache.find(reused), 8);
  cache.erase(engine::MeshId{5, 1});  // never stored
}

}  // namespace
}  // namespace render

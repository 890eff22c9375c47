/*
 * Checks that a profile counts frames only between being attached to a world and detached, and
 * that frame stages have distinct, real names.
 */
#include "engine/core/frame_profile.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "engine/core/world.hpp"

namespace engine {
namespace {

TEST(FrameProfile, CountsTheFramesRunWhileAttachedOnly) {
  World world;
  FrameProfile profile;
  world.step(2);
  world.set_profile(&profile);
  world.step(3);
  world.set_profile(nullptr);
  world.step(2);
  EXPECT_EQ(profile.frames(), 3);
}

// The names become benchmark counters: one each, none left out.
TEST(FrameProfile, EveryStageHasItsOwnName) {
  // A set drops duplicates, so its size matches the stage count only if no two stages share a
  // name.
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < k_frame_stage_count; ++i) names.insert(stage_name(static_cast<FrameStage>(i)));
  EXPECT_EQ(names.size(), k_frame_stage_count);
  EXPECT_EQ(names.count("?"), 0u);
  EXPECT_EQ(names.count(""), 0u);
}

}  // namespace
}  // namespace engine

/*
 * Checks how the points of a track are sampled from the road pieces, holders and child transforms
 * of a map. make_map builds that tree inside instantiate, so the first sampling sees it complete;
 * later changes show only after get_path runs again. A holder with at least three children gives
 * ten points, at t = 0.1 to 1.0 of a quadratic curve, and the points follow piece order, then
 * holder order. The fixture gathers error lines so that tests can also check what is reported when
 * nothing can be sampled.
 */
#include "game/track/path_defind.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/track/map_helper.hpp"
#include "game/track/road_helper.hpp"

namespace ZandrelSkyvane {
namespace {

using engine::Vec3;
using Segment = std::array<Vec3, 3>;  // start, center, end
using Road = std::vector<std::vector<Segment>>;

// Margin per coordinate for points that went through float weights or a rotation. Several tests
// compare a curve's end with EXPECT_EQ instead, since at t = 1 the other two weights are zero.
constexpr float k_tolerance = 1e-5f;

void expect_near(Vec3 actual, Vec3 expected, const std::string& where) {
  EXPECT_NEAR(actual.x, expected.x, k_tolerance) << where;
  EXPECT_NEAR(actual.y, expected.y, k_tolerance) << where;
  EXPECT_NEAR(actual.z, expected.z, k_tolerance) << where;
}

class PathDefindTest : public ::testing::Test {
 protected:
  PathDefindTest() {
    engine::set_log_sink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(line);
    });
  }
  // The sink captures this, so it must be gone before errors_ is destroyed; the destructor body
  // runs ahead of the members' destruction.
  ~PathDefindTest() override { engine::set_log_sink(nullptr); }

  // A map root the way the level data lays it out; `children` points per holder.
  PathDefind& make_map(const Road& road, int children = 3) {
    // PathDefind samples on creation, yet it is added here before its helper is set and before a
    // road piece exists. Building inside instantiate holds that sampling back until the builder
    // has returned.
    engine::GameObject& root = world_.instantiate([&](engine::World& w) -> engine::GameObject& {
      engine::GameObject& map = w.create_object("map");
      auto& helper = map.add_component<MapHelper>();
      auto& path = map.add_component<PathDefind>();
      path.helper = helper;
      for (std::size_t i = 0; i < road.size(); ++i) {
        engine::GameObject& piece = w.create_object("Road (" + std::to_string(i) + ")", &map.transform());
        auto& road_helper = piece.add_component<RoadHelper>();
        for (const Segment& segment : road[i]) {
          engine::GameObject& holder = w.create_object("Segment", &piece.transform());
          // The index wraps, so with four children the last one repeats the start point, and with
          // two the holder lacks its end.
          for (int c = 0; c < children; ++c)
            w.create_object("p", &holder.transform()).transform().set_local_position(segment[static_cast<std::size_t>(c % 3)]);
          road_helper.helper.emplace_back(holder.transform());
        }
        helper.path_list.emplace_back(road_helper);
      }
      return map;
    });
    return *root.get_component<PathDefind>();
  }

  engine::World world_;
  std::vector<std::string> errors_;
};

const Segment k_straight{Vec3(0, 0, 0), Vec3(0, 0, 5), Vec3(0, 0, 10)};
const Segment k_bend{Vec3(0, 0, 10), Vec3(0, 0, 15), Vec3(5, 0, 15)};

TEST(PathDefindCurve, GetBezierPointIsTheQuadraticThroughStartAndEnd) {
  const Vec3 start(0, 0, 0), center(2, 4, 0), end(4, 0, 8);
  struct Case {
    float t;
    Vec3 expected;
  };
  // The weights are 2t(1 - t) for the center, (1 - t)^2 for the start and t^2 for the end. At t =
  // 0.1 that is 0.18, 0.81 and 0.01.
  const Case cases[] = {
      {0.0f, start},
      {1.0f, end},
      {0.5f, 0.5f * center + 0.25f * start + 0.25f * end},
      {0.1f, 0.18f * center + 0.81f * start + 0.01f * end},
  };
  for (const Case& c : cases)
    expect_near(PathDefind::GetBezierPoint(c.t, start, center, end), c.expected, "t = " + std::to_string(c.t));
}

TEST_F(PathDefindTest, OneHolderGivesTenPointsFromTenthToEnd) {
  const PathDefind& path = make_map({{k_bend}});
  ASSERT_EQ(path.path.size(), 10u);
  expect_near(path.path.front(), PathDefind::GetBezierPoint(0.1f, k_bend[0], k_bend[1], k_bend[2]), "first");
  EXPECT_EQ(path.path.back(), k_bend[2]);
  for (int k = 1; k <= 10; ++k)
    expect_near(path.path[static_cast<std::size_t>(k - 1)],
                PathDefind::GetBezierPoint(static_cast<float>(k) / 10.0f, k_bend[0], k_bend[1], k_bend[2]),
                "k = " + std::to_string(k));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PathDefindTest, JoinedSegmentsAreSampledWithoutDoubledJoints) {
  const PathDefind& path = make_map({{k_straight, k_bend}});
  // Each segment begins at t = 0.1, so the joint is in the list once, at index 9, as the t = 1 of
  // the first segment. Sampling t = 0 as well would double it and fail the loop below.
  ASSERT_EQ(path.path.size(), 20u);
  EXPECT_EQ(path.path[9], k_straight[2]);
  expect_near(path.path[10], PathDefind::GetBezierPoint(0.1f, k_bend[0], k_bend[1], k_bend[2]), "after the joint");
  for (std::size_t i = 1; i < path.path.size(); ++i) EXPECT_NE(path.path[i], path.path[i - 1]) << i;
}

TEST_F(PathDefindTest, RoadPiecesComeFirstThenEachPiecesHolders) {
  const Segment far{Vec3(100, 0, 0), Vec3(100, 0, 5), Vec3(100, 0, 10)};
  const PathDefind& forward = make_map({{k_straight, k_bend}, {far}});
  // With the pieces swapped, the 20 points of the two-holder piece move from indexes 0-19 to
  // 10-29, and the 10 points of far move from 20-29 to 0-9.
  const PathDefind& swapped = make_map({{far}, {k_straight, k_bend}});
  ASSERT_EQ(forward.path.size(), 30u);
  ASSERT_EQ(swapped.path.size(), 30u);
  // The whole block of ten points per holder moves with its piece.
  for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(swapped.path[i + 10], forward.path[i]) << i;
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(swapped.path[i], forward.path[i + 20]) << i;
}

TEST_F(PathDefindTest, EdgeHoldersSampleAsTheyLie) {
  const Vec3 p(3, 1, 4);
  const Segment apart{Vec3(20, 0, 0), Vec3(20, 0, 5), Vec3(20, 0, 10)};
  // Three children in one place: ten points there (up to the rounding of the three weights).
  const PathDefind& same = make_map({{Segment{p, p, p}}});
  ASSERT_EQ(same.path.size(), 10u);
  for (const Vec3& point : same.path) expect_near(point, p, "one place");
  // A segment that starts away from the previous end: a straight jump from that end to its t = 0.1.
  const PathDefind& jump = make_map({{k_straight, apart}});
  ASSERT_EQ(jump.path.size(), 20u);
  EXPECT_EQ(jump.path[9], k_straight[2]);
  // The center lies halfway along the line, so z = 0.18 * 5 + 0.01 * 10 = 1. No points are added
  // to bridge the gap.
  expect_near(jump.path[10], Vec3(20, 0, 1), "t = 0.1 of the far segment");
}

TEST_F(PathDefindTest, WorldPositionsOfTheChildrenCountAndExtraChildrenAreIgnored) {
  PathDefind& path = make_map({{k_straight}}, 4);
  path.transform().set_local_position({1, 2, 3});
  path.transform().set_local_euler_angles({0, 90, 0});  // +z turns to +x
  // The root was moved after the first sampling, so the list is stale until this call. The end (0,
  // 0, 10) turns to (10, 0, 0) and shifts by (1, 2, 3) to (11, 2, 3).
  path.get_path();
  ASSERT_EQ(path.path.size(), 10u);
  expect_near(path.path.back(), Vec3(11, 2, 3), "end");
}

TEST_F(PathDefindTest, GetPathReplacesTheListAndLaterMovesChangeNothing) {
  PathDefind& path = make_map({{k_straight}});
  // Must be a copy: a reference would follow the list that get_path replaces, and the last check
  // would then see the new end.
  const std::vector<Vec3> kept = path.path;
  engine::Transform& holder = *path.transform().find("Road (0)/Segment");
  holder.set_local_position({0, 5, 0});
  EXPECT_EQ(path.path, kept);  // sampled once, on creation
  path.get_path();
  ASSERT_EQ(path.path.size(), 10u);
  EXPECT_EQ(path.path.back(), Vec3(0, 5, 10));
  EXPECT_EQ(kept.back(), Vec3(0, 0, 10));
}

TEST_F(PathDefindTest, ShortHoldersAreSkippedWithAnError) {
  const PathDefind& path = make_map({{k_straight}}, 2);
  // The map's one holder is skipped whole, not sampled in part, and is reported once.
  EXPECT_TRUE(path.path.empty());
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("fewer than three points"), std::string::npos) << errors_[0];
}

TEST_F(PathDefindTest, WithoutMapHelperTheTrackIsEmptyAndSaysSo) {
  engine::GameObject& object = world_.create_object("lonely");
  // Added outside instantiate, the component samples during this call, so the error is there
  // without a step.
  PathDefind& path = object.add_component<PathDefind>();
  EXPECT_TRUE(path.path.empty());
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("no MapHelper"), std::string::npos) << errors_[0];
}

}  // namespace
}  // namespace ZandrelSkyvane

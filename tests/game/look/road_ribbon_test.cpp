/*
 * Checks the mesh that road_ribbon builds from a list of track points: which way its triangles
 * face and how far it reaches. One helper tests the winding and another reduces the mesh to a
 * bounding box, which the tests compare with the track and the RibbonShape values. The box mesh
 * passes through the same winding test, so both meshes are held to one convention.
 */
#include "game/look/road_ribbon.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/view/box_mesh.hpp"

namespace ZandrelSkyvane {
namespace {

using engine::Vec3;

// Every triangle wound clockwise seen from the side its normal points to, as the box is.
void expect_front_faces_outward(const engine::MeshData& mesh, const std::string& name) {
  // A failed ASSERT leaves only this helper and the caller carries on. Stopping here keeps the
  // loop from reading past the end of an incomplete last triangle.
  ASSERT_EQ(mesh.indices.size() % 3, 0u) << name;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const engine::Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
    // Edges (0,0,1) and (1,0,0) give the cross product (0,1,0), which agrees with an upward
    // normal. A triangle without area gives 0 and fails too. Only the first corner's normal is
    // read.
    EXPECT_GT(glm::dot(glm::cross(b - a.position, c - a.position), a.normal), 0.0f) << name << " triangle " << i / 3;
  }
}

// Starts inverted, so an empty mesh yields bounds that hold no point. Points on the border count
// as inside.
struct Bounds {
  Vec3 low{1e9f};
  Vec3 high{-1e9f};
  bool holds(Vec3 p) const { return glm::all(glm::lessThanEqual(low, p)) && glm::all(glm::lessThanEqual(p, high)); }
};

Bounds bounds_of(const engine::MeshData& mesh) {
  Bounds b;
  for (const engine::Vertex& v : mesh.vertices) {
    b.low = glm::min(b.low, v.position);
    b.high = glm::max(b.high, v.position);
  }
  return b;
}

TEST(RoadRibbon, WindsLikeTheBox) { expect_front_faces_outward(engine::box_mesh(), "box"); }

struct TrackCase {
  const char* name;
  std::vector<Vec3> track;
};

class RoadRibbonTracks : public ::testing::TestWithParam<TrackCase> {};

TEST_P(RoadRibbonTracks, FacesOutwardAndCoversEveryTrackPoint) {
  const RibbonShape shape;
  const engine::MeshData mesh = road_ribbon(GetParam().track, shape);
  ASSERT_FALSE(mesh.indices.empty());
  expect_front_faces_outward(mesh, GetParam().name);
  const Bounds b = bounds_of(mesh);
  for (const Vec3& p : GetParam().track) EXPECT_TRUE(b.holds(p)) << GetParam().name;
  // The surface lies at track height and the slab hangs below it. Comparing with the first point
  // is enough because the tracks used here are flat.
  EXPECT_NEAR(b.high.y, GetParam().track.front().y, 1e-4f);
  EXPECT_NEAR(b.high.y - b.low.y, shape.thickness, 1e-4f);
}

// Repeated points form segments of zero length, which have no direction of their own. The case
// names become part of the test names, so they may contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RoadRibbonTracks,
                         ::testing::Values(TrackCase{"straight", {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}},
                                           TrackCase{"right_angle", {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {20, 0, 10}}},
                                           TrackCase{"doubled_points",
                                                     {{0, 0, 0}, {0, 0, 0}, {3, 0, 8}, {3, 0, 8}, {9, 0, 16}}}),
                         [](const ::testing::TestParamInfo<TrackCase>& p) { return std::string(p.param.name); });

TEST(RoadRibbon, ReachesBackBeforeTheStartUnderTheWaitingSwarm) {
  const RibbonShape shape;
  const Bounds b = bounds_of(road_ribbon({{0, 0, 0}, {0, 0, 10}}, shape));
  // The track runs along +z from 0, so the lead-in shows as negative z. The far end is not
  // extended and stays at 10.
  EXPECT_NEAR(b.low.z, -shape.lead_in, 1e-4f);
  EXPECT_NEAR(b.high.z, 10.0f, 1e-4f);
  EXPECT_NEAR(b.high.x - b.low.x, 2.0f * shape.half_width, 1e-4f);
}

TEST(RoadRibbon, WithoutALeadInItStartsAtTheFirstPoint) {
  RibbonShape shape;
  shape.lead_in = 0.0f;
  const Bounds b = bounds_of(road_ribbon({{0, 0, 0}, {0, 0, 10}}, shape));
  EXPECT_NEAR(b.low.z, 0.0f, 1e-4f);
  EXPECT_NEAR(b.high.z, 10.0f, 1e-4f);
}

// The third track has two points but no length, so counting points alone would not catch it.
TEST(RoadRibbon, ATrackWithoutTwoDistinctPointsHasNoRoad) {
  for (const std::vector<Vec3>& track : {std::vector<Vec3>{}, {{1, 0, 1}}, {{1, 0, 1}, {1, 0, 1}}})
    EXPECT_TRUE(road_ribbon(track).vertices.empty()) << track.size();
}

}  // namespace
}  // namespace ZandrelSkyvane

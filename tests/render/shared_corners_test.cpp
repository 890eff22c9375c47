/*
 * Checks that with_shared_corners cuts a mesh down to an expected number of vertices without
 * changing how it looks when flat shaded. Each case supplies a source mesh, which is then compared
 * with the result triangle by triangle through both index lists.
 */
#include "render/shared_corners.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/view/box_mesh.hpp"

namespace render {
namespace {

using engine::MeshData;
using engine::Vec3;
using engine::Vec4;

// Each face of a tetrahedron both ways round, each side its own colour: eight faces on four
// corners, more than the corners can carry alone.
MeshData two_faced_tetrahedron() {
  // Each of the 8 faces brings 3 vertices of its own, 24 in all. A face needs a vertex that
  // carries its normal and colour, so 8 is the fewest possible, although there are only 4
  // positions.
  const std::array<Vec3, 4> p{Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}};
  const std::array<std::array<int, 3>, 4> faces{{{0, 1, 2}, {0, 3, 1}, {0, 2, 3}, {1, 3, 2}}};
  MeshData mesh{"tetrahedron", {}, {}};
  float shade = 0.0f;
  for (const auto& f : faces) {
    for (const bool back : {false, true}) {
      // Swapping the last two corners reverses the turn, and with it the normal worked out below.
      const std::array<int, 3> order = back ? std::array<int, 3>{f[0], f[2], f[1]} : f;
      const Vec3 a = p[static_cast<std::size_t>(order[0])];
      const Vec3 normal = glm::normalize(glm::cross(p[static_cast<std::size_t>(order[1])] - a,
                                                    p[static_cast<std::size_t>(order[2])] - a));
      // Runs from 0.1 to 0.8, so no two faces share a colour and none can borrow another's vertex.
      shade += 0.1f;
      for (const int corner : order) {
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back({p[static_cast<std::size_t>(corner)], normal, Vec4(shade, 0.5f, 0.5f, 1.0f), {}});
      }
    }
  }
  return mesh;
}

// Exact equality works because corners are meant to be carried over unchanged. Without keep_uv,
// vertices that differ in uv alone count as one corner.
bool same_corner(const engine::Vertex& a, const engine::Vertex& b, bool keep_uv) {
  return a.position == b.position && (!keep_uv || a.uv == b.uv);
}

struct Case {
  const char* name;
  std::function<MeshData()> mesh;
  bool keep_uv;
  std::size_t vertices;
};

class SharedCornersTest : public testing::TestWithParam<Case> {};

// The picture stays: every triangle has the same corners in the same turn, and ends on a
// vertex with its face's normal and colour.
TEST_P(SharedCornersTest, KeepsEveryFaceWithFewerVertices) {
  const Case& c = GetParam();
  const MeshData source = c.mesh();
  const MeshData shared = with_shared_corners(source, c.keep_uv);
  EXPECT_EQ(shared.vertices.size(), c.vertices);
  ASSERT_EQ(shared.indices.size(), source.indices.size());
  for (std::size_t t = 0; t < source.indices.size(); t += 3) {
    const auto in = [&](std::size_t k) { return source.vertices[source.indices[t + k]]; };
    const auto out = [&](std::size_t k) { return shared.vertices[shared.indices[t + k]]; };
    bool turned = false;
    // Tries the three rotations of the source triangle. For A B C, the result B C A matches at r =
    // 1, while A C B matches at none, since it would face the other way.
    for (std::size_t r = 0; r < 3; ++r) {
      turned = turned || (same_corner(out(0), in(r), c.keep_uv) && same_corner(out(1), in((r + 1) % 3), c.keep_uv) &&
                          same_corner(out(2), in((r + 2) % 3), c.keep_uv));
    }
    EXPECT_TRUE(turned) << "triangle " << t / 3;
    EXPECT_EQ(out(2).normal, in(2).normal) << "triangle " << t / 3;
    EXPECT_EQ(out(2).color, in(2).color) << "triangle " << t / 3;
  }
}

INSTANTIATE_TEST_SUITE_P(Meshes, SharedCornersTest,
                         testing::Values(Case{"BoxWithoutUv", engine::box_mesh, false, 8},
                                         Case{"BoxWithUvMergesOnlyCornersWhoseUvAgrees", engine::box_mesh, true, 20},
                                         Case{"TwoFacedTetrahedron", two_faced_tetrahedron, false, 8}),
                         [](const testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace render

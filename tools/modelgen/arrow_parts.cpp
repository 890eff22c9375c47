/*
 * Turns the shared arrow pieces into MeshBuilder calls. The rods, cones and crystal use whatever
 * placement is current, while fins and the leaf set their own and leave it at identity, with their
 * colour still set.
 */
#include "arrow_parts.hpp"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "palette.hpp"

namespace modelgen {

engine::ModelData finish(const MeshBuilder& b, const char* name) { return {b.build(name), {}}; }

void flat(MeshBuilder& b, const std::vector<Vec2>& outline, float thickness) {
  if (thickness > 0.0f) {
    b.extrude(outline, thickness);
    return;
  }
  const Vec3 up{0.0f, 0.0f, 1.0f};
  // Four corners give two triangles, each added once per facing, so four in all; fewer than three
  // corners draw nothing.
  for (std::size_t i = 1; i + 1 < outline.size(); ++i)
    for (const Vec3 facing : {up, -up})
      b.triangle({outline[0], 0.0f}, {outline[i], 0.0f}, {outline[i + 1], 0.0f}, facing);
}

void rod(MeshBuilder& b, float from, float to, float radius, Vec4 colour, int sides, float turn) {
  // Lathe offsets count from the start point, hence `to - from`.
  b.lathe({0.0f, 0.0f, from}, k_along, {{0.0f, radius, colour}, {to - from, radius, colour}}, sides, turn);
}

void cone(MeshBuilder& b, float from, float to, float radius, Vec4 colour, int sides, float turn) {
  b.lathe({0.0f, 0.0f, from}, k_along, {{0.0f, radius, colour}, {to - from, 0.0f, colour}}, sides, turn);
}

void fin(MeshBuilder& b, const std::vector<Vec2>& outline, float roll, Vec4 colour, float thickness) {
  const float r = glm::radians(roll);
  const Vec3 out{std::cos(r), std::sin(r), 0.0f};
  const Vec3 side{-std::sin(r), std::cos(r), 0.0f};
  b.set_colour(colour);
  // Outline x runs along the arrow, y outward and thickness sideways. Roll 0 points out along +x,
  // 90 along +y.
  b.set_placement(placed_along(k_along, out, side, Vec3(0.0f)));
  flat(b, outline, thickness);
  b.set_placement(Mat4(1.0f));
}

void fletching(MeshBuilder& b, const std::vector<Vec4>& colours, int count, float length, float span, float thickness) {
  const std::vector<Vec2> outline{{k_tail, 0.02f}, {k_tail + 0.05f, span}, {k_tail + length, 0.02f}};
  for (int i = 0; i < count; ++i)
    fin(b, outline, 90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(count),
        colours[static_cast<std::size_t>(i) % colours.size()], thickness);
}

void stick_leaf(MeshBuilder& b, float thickness) {
  const std::vector<Vec2> leaf{{0.0f, 0.0f}, {0.05f, 0.035f}, {0.12f, 0.0f}, {0.05f, -0.035f}};
  b.set_colour(palette::green);
  b.set_placement(placed_at({0.06f, 0.12f, 0.02f}, {0.0f, -60.0f, 30.0f}));
  flat(b, leaf, thickness);
  b.set_placement(Mat4(1.0f));
}

void crystal_head(MeshBuilder& b) {
  // Ends at 0.24 + 0.26 = 0.5, the tip.
  b.lathe({0.0f, 0.0f, 0.24f}, k_along,
          {{0.0f, 0.0f, palette::cyan}, {0.08f, 0.085f, palette::cyan}, {0.26f, 0.0f, palette::blue}}, 4, 45.0f);
}

}  // namespace modelgen

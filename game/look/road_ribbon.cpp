#include "game/look/road_ribbon.hpp"

#include <array>
#include <glm/geometric.hpp>

namespace ZandrelSkyvane {
namespace {

constexpr float k_min_step = 1e-4f;

// One cross-section of the slab.
struct Section {
  engine::Vec3 centre;
  engine::Vec3 right;  // unit, horizontal
};

// Corners clockwise seen from the front (left-handed), as every mesh of ours.
void add_quad(engine::MeshData& mesh, const std::array<engine::Vec3, 4>& corners, engine::Vec3 normal,
              engine::Vec4 colour) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const engine::Vec3& c : corners) mesh.vertices.push_back({c, normal, colour, engine::Vec2(0.0f)});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

std::vector<Section> sections_of(const std::vector<engine::Vec3>& track, float lead_in) {
  std::vector<engine::Vec3> points;
  for (const engine::Vec3& p : track)
    if (points.empty() || glm::distance(points.back(), p) > k_min_step) points.push_back(p);
  std::vector<Section> sections;
  if (points.size() < 2) return sections;
  const engine::Vec3 first_direction = glm::normalize(points[1] - points[0]);
  // A lead-in too short to see would be a doubled point with no direction through it.
  if (lead_in > k_min_step) points.insert(points.begin(), points[0] - first_direction * lead_in);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Mitred at the bends: the direction through a point is that of its two neighbours.
    const engine::Vec3 before = points[i == 0 ? 0 : i - 1];
    const engine::Vec3 after = points[i + 1 < points.size() ? i + 1 : i];
    engine::Vec3 along = after - before;
    along.y = 0.0f;
    const engine::Vec3 right =
        glm::length(along) > k_min_step ? glm::normalize(glm::cross(engine::k_up, along)) : sections.back().right;
    sections.push_back({points[i], right});
  }
  return sections;
}

}  // namespace

engine::MeshData road_ribbon(const std::vector<engine::Vec3>& track, const RibbonShape& shape) {
  engine::MeshData mesh;
  mesh.name = "road";
  const std::vector<Section> sections = sections_of(track, shape.lead_in);
  const engine::Vec3 down = -engine::k_up * shape.thickness;
  // Across the top from the left edge: kerb, road, kerb.
  const std::array<float, 4> across = {-shape.half_width, -shape.half_width + shape.kerb_width,
                                       shape.half_width - shape.kerb_width, shape.half_width};
  const std::array<engine::Vec4, 3> bands = {shape.kerb_colour, shape.top_colour, shape.kerb_colour};
  for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
    const Section& a = sections[i];
    const Section& b = sections[i + 1];
    auto at = [](const Section& s, float x) { return s.centre + s.right * x; };
    for (std::size_t k = 0; k < bands.size(); ++k)
      add_quad(mesh, {at(a, across[k]), at(b, across[k]), at(b, across[k + 1]), at(a, across[k + 1])}, engine::k_up,
               bands[k]);
    const engine::Vec3 la = at(a, across.front()), lb = at(b, across.front());
    const engine::Vec3 ra = at(a, across.back()), rb = at(b, across.back());
    add_quad(mesh, {ra + down, ra, rb, rb + down}, a.right, shape.side_colour);
    add_quad(mesh, {lb + down, lb, la, la + down}, -a.right, shape.side_colour);
    add_quad(mesh, {lb + down, la + down, ra + down, rb + down}, -engine::k_up, shape.side_colour);
  }
  if (sections.size() < 2) return mesh;
  auto cap = [&](const Section& s, float facing) {
    // Seen from outside the end it closes, the viewer's right is the road's right times `facing`.
    const engine::Vec3 l = s.centre - s.right * shape.half_width * facing;
    const engine::Vec3 r = s.centre + s.right * shape.half_width * facing;
    add_quad(mesh, {l + down, l, r, r + down}, glm::cross(s.right, engine::k_up) * -facing, shape.side_colour);
  };
  cap(sections.front(), 1.0f);
  cap(sections.back(), -1.0f);
  return mesh;
}

}  // namespace ZandrelSkyvane

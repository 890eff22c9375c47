/*
 * Collects flat-shaded faces into one mesh. Boxes, lathes and extrusions break down into quads,
 * triangles and caps, which all end in add_face; there the current placement and colour are
 * applied, the normal is computed and the winding is chosen. Placement and colour are state kept
 * between calls, so they affect only what is added after they are set. build hands out a rounded
 * copy at the end.
 */
#include "mesh_builder.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace modelgen {
namespace {

// Values land on a fixed grid so the files come out byte for byte the same wherever the
// trigonometry rounds its last bit differently.
constexpr float k_grid = 65536.0f;

// The grid step is 1/65536, a power of two, so scaling up and down adds no rounding of its own.
// For example 0.1 becomes 6553.6, rounds to 6554 and comes back as about 0.100006.
float snap(float v) { return std::round(v * k_grid) / k_grid; }
Vec2 snap(Vec2 v) { return {snap(v.x), snap(v.y)}; }
Vec3 snap(Vec3 v) { return {snap(v.x), snap(v.y), snap(v.z)}; }
Vec4 snap(Vec4 v) { return {snap(v.x), snap(v.y), snap(v.z), snap(v.w)}; }

// Two unit vectors at right angles to `axis` and to each other.
void frame_around(Vec3 axis, Vec3& u, Vec3& v) {
  // A helper nearly parallel to the axis would give a cross product close to zero and an unusable
  // direction, so steep axes use x instead of y. `axis` must have unit length, or `v` would not.
  // For an axis of +y this gives u = +z and v = +x.
  const Vec3 helper = std::abs(axis.y) < 0.9f ? Vec3(0.0f, 1.0f, 0.0f) : Vec3(1.0f, 0.0f, 0.0f);
  u = glm::normalize(glm::cross(helper, axis));
  v = glm::cross(axis, u);
}

}  // namespace

Mat4 placed_along(Vec3 x_axis, Vec3 y_axis, Vec3 z_axis, Vec3 origin) {
  // glm matrices are built from columns, and each column is where a local axis ends up. The
  // directions are not normalised, so their lengths scale the part.
  return Mat4(Vec4(x_axis, 0.0f), Vec4(y_axis, 0.0f), Vec4(z_axis, 0.0f), Vec4(origin, 1.0f));
}

Mat4 placed_at(Vec3 origin, Vec3 euler_degrees, Vec3 scale) {
  return engine::trs_matrix(origin, engine::quat_from_euler(euler_degrees), scale);
}

void MeshBuilder::add_face(const std::vector<Vec3>& corners, const std::vector<Vec2>& uvs, Vec3 facing) {
  std::vector<Vec3> placed;
  placed.reserve(corners.size());
  for (const Vec3& c : corners) placed.push_back(Vec3(placement_ * Vec4(c, 1.0f)));
  // Directions need the inverse transpose to stay on the right side of a face under uneven
  // scaling, so no scale may be zero. Only the sign of the dot product below uses the result; its
  // length does not matter.
  const Vec3 toward = glm::transpose(glm::inverse(glm::mat3(placement_))) * facing;
  // Newell's normal: robust for any planar polygon, whatever its first corners are.
  Vec3 n(0.0f);
  for (std::size_t i = 0; i < placed.size(); ++i) n += glm::cross(placed[i], placed[(i + 1) % placed.size()]);
  // In the engine's left-handed space this points to the side from which the corners run
  // clockwise: the front.
  const float length = glm::length(n);
  // The length is twice the polygon's area, so a face collapsed to a line or point is dropped here
  // before the division.
  if (length <= 1e-9f) return;
  n /= length;
  std::vector<std::size_t> order(placed.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Reversing the order list instead of the corners keeps each corner paired with its own uv.
  if (glm::dot(n, toward) < 0.0f) {
    std::reverse(order.begin(), order.end());
    n = -n;
  }
  const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
  for (const std::size_t i : order)
    mesh_.vertices.push_back({placed[i], n, colour_, i < uvs.size() ? uvs[i] : Vec2(0.0f)});
  // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3). This suits convex
  // faces; a concave one could spill over its outline.
  for (std::uint32_t i = 1; i + 1 < order.size(); ++i) mesh_.indices.insert(mesh_.indices.end(), {first, first + i, first + i + 1});
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 facing) { add_face({a, b, c}, {}, facing); }

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 facing) {
  add_face({a, b, c, d}, {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}}, facing);
}

void MeshBuilder::double_sided_quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  // The two sides share no vertices, since each needs its own normal. The uvs stay with their
  // corners, so a picture appears mirrored from behind.
  const Vec3 n = glm::cross(b - a, c - a);
  quad(a, b, c, d, n);
  quad(a, b, c, d, -n);
}

// `min` must be the smaller corner on each axis, because the directions given for the faces assume
// it.
void MeshBuilder::box(Vec3 min, Vec3 max) {
  const Vec3 l = min;
  const Vec3 h = max;
  quad({l.x, l.y, l.z}, {l.x, h.y, l.z}, {h.x, h.y, l.z}, {h.x, l.y, l.z}, {0.0f, 0.0f, -1.0f});
  quad({h.x, l.y, h.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z}, {l.x, l.y, h.z}, {0.0f, 0.0f, 1.0f});
  quad({l.x, l.y, h.z}, {l.x, h.y, h.z}, {l.x, h.y, l.z}, {l.x, l.y, l.z}, {-1.0f, 0.0f, 0.0f});
  quad({h.x, l.y, l.z}, {h.x, h.y, l.z}, {h.x, h.y, h.z}, {h.x, l.y, h.z}, {1.0f, 0.0f, 0.0f});
  quad({l.x, h.y, l.z}, {l.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, l.z}, {0.0f, 1.0f, 0.0f});
  quad({l.x, l.y, h.z}, {l.x, l.y, l.z}, {h.x, l.y, l.z}, {h.x, l.y, h.z}, {0.0f, -1.0f, 0.0f});
}

void MeshBuilder::lathe(Vec3 base, Vec3 axis, const std::vector<Ring>& rings, int sides, float turn) {
  if (rings.size() < 2 || sides < 3) return;
  axis = glm::normalize(axis);
  Vec3 u;
  Vec3 v;
  frame_around(axis, u, v);
  const Vec4 kept = colour_;
  auto direction = [&](float step) {
    const float angle = glm::radians(turn) + step * 2.0f * glm::pi<float>() / static_cast<float>(sides);
    return u * std::cos(angle) + v * std::sin(angle);
  };
  auto point = [&](const Ring& ring, int side) {
    return base + axis * ring.along + direction(static_cast<float>(side)) * ring.radius;
  };
  for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
    const Ring& a = rings[r];
    const Ring& b = rings[r + 1];
    colour_ = a.colour;
    // The profile runs from the first cap over the outside to the last, so its outward normal
    // is the segment's direction turned a quarter toward the radius.
    const float out_along = -(b.radius - a.radius);
    // A straight cylinder band gives (0, length) and faces straight out. A cone narrowing from
    // radius 0.24 to 0 over 0.1 gives (0.24, 0.1) and faces mostly along the axis.
    const float out_radius = b.along - a.along;
    for (int s = 0; s < sides; ++s) {
      const Vec3 facing = axis * out_along + direction(static_cast<float>(s) + 0.5f) * out_radius;
      // A ring of radius 0 has all its corners in one point, so the band is made of triangles
      // there.
      if (a.radius == 0.0f)
        triangle(point(a, s), point(b, s), point(b, s + 1), facing);
      else if (b.radius == 0.0f)
        triangle(point(a, s), point(b, s), point(a, s + 1), facing);
      else
        quad(point(a, s), point(b, s), point(b, s + 1), point(a, s + 1), facing);
    }
  }
  std::vector<Vec3> cap;
  if (rings.front().radius > 0.0f) {
    colour_ = rings.front().colour;
    for (int s = 0; s < sides; ++s) cap.push_back(point(rings.front(), s));
    add_face(cap, {}, -axis);
  }
  cap.clear();
  if (rings.back().radius > 0.0f) {
    // The last ring starts no band, so its own colour goes unused and the cap takes that of the
    // band leading to it.
    colour_ = rings[rings.size() - 2].colour;
    for (int s = 0; s < sides; ++s) cap.push_back(point(rings.back(), s));
    add_face(cap, {}, axis);
  }
  colour_ = kept;
}

void MeshBuilder::extrude(const std::vector<Vec2>& outline, float depth) {
  if (outline.size() < 3) return;
  Vec2 centre(0.0f);
  for (const Vec2& p : outline) centre += p;
  centre /= static_cast<float>(outline.size());
  const float front = -depth * 0.5f;
  const float back = depth * 0.5f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    // Fans from the centre: the outlines used are star-shaped around it.
    triangle({centre, front}, {a, front}, {b, front}, {0.0f, 0.0f, -1.0f});
    triangle({centre, back}, {a, back}, {b, back}, {0.0f, 0.0f, 1.0f});
    // From the centre to the middle of the edge, which points outward as long as the centre lies
    // inside the outline.
    const Vec2 mid = (a + b) * 0.5f - centre;
    quad({a, front}, {a, back}, {b, back}, {b, front}, {mid, 0.0f});
  }
}

// Rounds a copy, so the builder keeps full precision and can go on adding faces.
engine::MeshData MeshBuilder::build(std::string name) const {
  engine::MeshData out = mesh_;
  out.name = std::move(name);
  for (engine::Vertex& v : out.vertices) {
    v.position = snap(v.position);
    v.normal = snap(v.normal);
    v.color = snap(v.color);
    v.uv = snap(v.uv);
  }
  return out;
}

}  // namespace modelgen

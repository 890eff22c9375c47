#pragma once
// Flat-shaded low-poly geometry in the engine's space (left-handed, +z forward). Every face
// gets corners of its own with the face's normal and colour, so faces stay flat. Faces are
// oriented by where they should show (away from a reference point, or toward a direction), so
// no shape needs its winding worked out by hand; the builder winds each clockwise seen from
// the side it shows.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/view/mesh_data.hpp"

namespace modelgen {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// One ring of a shape of revolution: `along` the axis, `radius` out from it; `colour` paints
// the band from this ring to the next.
struct Ring {
  float along = 0.0f;
  float radius = 0.0f;
  Vec4 colour{1.0f};
};

// A placement whose local x, y and z go along the given directions, its origin at `origin`.
Mat4 placed_along(Vec3 x_axis, Vec3 y_axis, Vec3 z_axis, Vec3 origin);
// Moved, turned (Euler degrees) and scaled, as a transform places a child.
Mat4 placed_at(Vec3 origin, Vec3 euler_degrees = Vec3(0.0f), Vec3 scale = Vec3(1.0f));

class MeshBuilder {
 public:
  void set_colour(Vec4 colour) { colour_ = colour; }
  // Applied to everything added after it (parts placed, turned or squashed).
  void set_placement(const Mat4& placement) { placement_ = placement; }

  // `facing` is a direction the face should show toward (its normal within 90 degrees).
  void triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 facing);
  // a b c d in order round the quad; uv 0..1 from a (0, 1) round to d (1, 1).
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 facing);
  void double_sided_quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  void box(Vec3 min, Vec3 max);
  // A shape of revolution around the axis from `base` along `axis`; a ring of radius 0 closes
  // the shape in a point, an end ring with a radius gets a flat cap. `turn` rotates the first
  // corner (degrees), so a square prism can stand on an edge or a face.
  void lathe(Vec3 base, Vec3 axis, const std::vector<Ring>& rings, int sides, float turn = 0.0f);
  // A flat polygon (a star, a leaf) given in its own plane's x/y, extruded `depth` along z.
  void extrude(const std::vector<Vec2>& outline, float depth);

  engine::MeshData build(std::string name) const;

 private:
  void add_face(const std::vector<Vec3>& corners, const std::vector<Vec2>& uvs, Vec3 facing);

  engine::MeshData mesh_;
  Vec4 colour_{1.0f};
  Mat4 placement_{1.0f};
};

}  // namespace modelgen

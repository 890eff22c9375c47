#pragma once
// A coarse depth picture of the big opaque things one camera sees (the road, gate frames), drawn
// on the CPU before the GPU gets anything, so that items wholly behind them are left out: the
// driver's serial front end pays for every triangle it is handed, and a large swarm flies with
// much of itself under the road.
//
// Conservative by construction: a cell holds the farthest depth its occluders reach anywhere
// over it and its neighbours, and only cells whose neighbours are all covered hold one at all,
// so a triangle's ragged edge never hides what shows past it. An item is hidden only when its
// box's nearest point lies behind every cell its screen rectangle touches, or when that
// rectangle lies wholly beyond the view: a swarm running off the screen's edge has hundreds
// of arrows whose spheres still reach into the view.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/view/mesh_data.hpp"
#include "render/frustum.hpp"
#include "render/math.hpp"

namespace render {

class OcclusionMap {
 public:
  // Cells across and down the camera's view, whatever its size in pixels: about 8 pixels each
  // at 540 x 960, which hides as much of a swarm under the road as finer cells do, for less.
  static constexpr int k_width = 64;
  static constexpr int k_height = 112;

  // `clip_from_world` in the engine's clip space (depth 0 at the near plane, 1 at the far one).
  void begin(const Mat4& clip_from_world);
  // Rasterises the triangles the camera sees the front of (both sides when double-sided).
  void add_occluder(const engine::MeshData& mesh, const Mat4& world, bool double_sided);
  // Makes the picture conservative and readable; nothing is hidden before it runs.
  void finish();
  bool empty() const { return !any_; }
  bool hides(const Box& local, const Mat4& world) const;

 private:
  void rasterise(Vec3 a, Vec3 b, Vec3 c);  // cell x, cell y, depth

  Mat4 clip_from_world_{1.0f};
  std::vector<Vec4> clip_;                  // the occluder's vertices in clip space
  std::vector<float> nearest_;              // per cell centre: the nearest occluder's depth, 1 if none
  glm::ivec2 touched_low_{0};   // the cells rasterise reached, as a rectangle
  glm::ivec2 touched_high_{0};
  std::vector<float> row_maxima_;
  std::vector<std::vector<float>> levels_;  // level 0 conservative, then 2 x 2 maxima upward
  std::vector<std::array<int, 2>> sizes_;   // of the levels in use; more may be kept from before
  bool any_ = false;
  bool finished_ = false;
};

}  // namespace render

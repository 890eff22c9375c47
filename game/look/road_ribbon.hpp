#pragma once
// The road as one mesh made from the sampled track: a flat slab that follows the track's bends,
// mid-toned on top so that white arrows and gate posts stand out on it, with darker kerbs along
// both edges and darker sides, floating high over the sea. The strip is continuous, so the
// joints between road pieces do not show.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/view/mesh_data.hpp"
#include "game/track/road_width.hpp"

namespace ZandrelSkyvane {

struct RibbonShape {
  float half_width = k_road_half_width;
  float kerb_width = 0.35f;
  float thickness = 0.6f;
  // Before the first point, under the swarm as it waits at the start.
  float lead_in = 6.0f;
  engine::Vec4 top_colour{0.44f, 0.44f, 0.7f, 1.0f};
  engine::Vec4 kerb_colour{0.25f, 0.25f, 0.5f, 1.0f};
  engine::Vec4 side_colour{0.33f, 0.33f, 0.58f, 1.0f};
};

// Points closer than a hair to the previous one are skipped; fewer than two distinct points
// give an empty mesh.
engine::MeshData road_ribbon(const std::vector<engine::Vec3>& track, const RibbonShape& shape = {});

}  // namespace ZandrelSkyvane

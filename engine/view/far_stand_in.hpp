#pragma once
// A cheaper mesh of the same look, drawn instead of an item's own where that mesh's bounding
// sphere shows a radius of fewer than `below_px` pixels: a far figure or arrow costs the GPU's
// front end a few triangles instead of hundreds. No mesh: the item's own is always drawn.
#include "engine/view/asset_id.hpp"

namespace engine {

struct FarStandIn {
  MeshId mesh;
  float below_px = 0.0f;
};

}  // namespace engine

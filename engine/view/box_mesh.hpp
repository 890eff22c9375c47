#pragma once
#include "engine/view/mesh_data.hpp"

namespace engine {

// A unit cube centred on the origin, one flat normal per face, uv 0..1 across each face.
MeshData box_mesh();

}  // namespace engine

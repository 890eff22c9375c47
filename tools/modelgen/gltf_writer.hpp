#pragma once
#include <string>

#include "engine/resources/model_data.hpp"

namespace modelgen {

// The text of one .gltf with its buffer embedded: a node with the mesh, then one node per
// named point. Positions, normals and points are mirrored in x into glTF's right-handed space,
// triangles turned round to its counter-clockwise fronts, colours made linear.
std::string gltf_text(const engine::ModelData& model);

}  // namespace modelgen

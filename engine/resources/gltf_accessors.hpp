#pragma once
// Reads glTF accessors into plain arrays, checking every offset, stride and count against the
// buffer first: a model file is outside input, and a bad one must fail, never read past it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/result.hpp"
#include "engine/resources/gltf_config.hpp"

namespace engine {

// `count` elements of `components` floats each, normalised integers already scaled to 0..1
// (or -1..1 for signed ones).
struct GltfFloats {
  int components = 0;
  std::size_t count = 0;
  std::vector<float> values;
  float at(std::size_t element, int component) const {
    return values[element * static_cast<std::size_t>(components) + static_cast<std::size_t>(component)];
  }
};

// `what` names the accessor in errors ("POSITION"); `allowed_components` lists the accepted
// element widths (3 for a vec3; {3, 4} for a colour).
Result<GltfFloats> read_gltf_floats(const tinygltf::Model& model, int accessor, const std::string& what,
                                    std::vector<int> allowed_components);
Result<std::vector<std::uint32_t>> read_gltf_indices(const tinygltf::Model& model, int accessor);

}  // namespace engine

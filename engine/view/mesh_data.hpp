#pragma once
// A triangle mesh on the CPU, in the engine's left-handed space. Flat-shaded low-poly models
// carry one normal and one colour per corner; the material's colour and the item's tint
// multiply the vertex colour.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Vertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  Vec4 color{1.0f};
  Vec2 uv{0.0f};
};

struct MeshData {
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles, clockwise seen from the front (left-handed)
};

}  // namespace engine

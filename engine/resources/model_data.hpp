#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/view/mesh_data.hpp"

namespace engine {

// A named node without a mesh: where something attaches to the model (a stuck arrow, a label).
struct ModelPoint {
  std::string name;
  Vec3 position{0.0f};  // in the model's space
};

// Every mesh of a model file merged into one, with the file's named points.
struct ModelData {
  MeshData mesh;
  std::vector<ModelPoint> points;  // in file order

  const ModelPoint* find_point(std::string_view name) const {
    for (const ModelPoint& point : points)
      if (point.name == name) return &point;
    return nullptr;
  }
};

}  // namespace engine

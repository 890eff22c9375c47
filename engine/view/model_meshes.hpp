#pragma once
// Meshes of the models in <assets>/models by name, each loaded once into the world's
// ViewAssets. A model that does not load is drawn as a unit box, with one error line, so a
// missing file shows where its model belongs instead of leaving a hole.
#include <map>
#include <string>
#include <string_view>

#include "engine/view/asset_id.hpp"
#include "engine/view/mesh_data.hpp"

namespace engine {

class Resources;
struct ViewAssets;

class ModelMeshes {
 public:
  explicit ModelMeshes(ViewAssets& assets) : assets_(assets) {}
  // Without Resources every model is the box.
  MeshId get(std::string_view name, Resources* resources);
  // A model made in code, found by name from now on as a loaded one would be.
  MeshId add(std::string name, MeshData mesh);
  MeshId box();

 private:
  ViewAssets& assets_;
  std::map<std::string, MeshId, std::less<>> meshes_;
  MeshId box_;
};

}  // namespace engine

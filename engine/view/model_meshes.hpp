#pragma once
// Meshes of the models in <assets>/models by name, each loaded once into the world's
// ViewAssets. A model that does not load is drawn as a unit box, with one error line, so a
// missing file shows where its model belongs instead of leaving a hole.
#include <map>
#include <string>
#include <string_view>

#include "engine/view/asset_id.hpp"

namespace engine {

class Resources;
struct ViewAssets;

class ModelMeshes {
 public:
  explicit ModelMeshes(ViewAssets& assets) : assets_(assets) {}
  // Without Resources (or a model loader in it) every model is the box.
  MeshId get(std::string_view name, Resources* resources);
  MeshId box();

 private:
  ViewAssets& assets_;
  std::map<std::string, MeshId, std::less<>> meshes_;
  MeshId box_;
};

}  // namespace engine

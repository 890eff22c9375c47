#include "engine/view/model_meshes.hpp"

#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/view/box_mesh.hpp"
#include "engine/view/view_assets.hpp"

namespace engine {
namespace {

Result<MeshData> load_model(std::string_view name, Resources* resources) {
  if (!resources) return Error{"model \"" + std::string(name) + "\": no resources to load it from"};
  return Error{"models/" + std::string(name) + ".gltf: no model loader"};
}

}  // namespace

MeshId ModelMeshes::get(std::string_view name, Resources* resources) {
  if (auto it = meshes_.find(name); it != meshes_.end()) return it->second;
  auto loaded = load_model(name, resources);
  MeshId id;
  if (loaded) {
    id = assets_.meshes.add(std::move(loaded.value()));
  } else {
    log_error(loaded.error() + "; drawn as a box");
    id = box();
  }
  return meshes_.emplace(std::string(name), id).first->second;
}

MeshId ModelMeshes::box() {
  if (!assets_.meshes.get(box_)) box_ = assets_.meshes.add(box_mesh());
  return box_;
}

}  // namespace engine

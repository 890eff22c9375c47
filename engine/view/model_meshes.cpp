#include "engine/view/model_meshes.hpp"

#include <optional>

#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/view/box_mesh.hpp"
#include "engine/view/view_assets.hpp"

namespace engine {
namespace {

// Where Resources' glTF models come in. Nothing to load from (no Resources, or no model loader
// yet) is no fault of the model's: it is the box without an error.
std::optional<Result<MeshData>> load_model(std::string_view /*name*/, Resources* /*resources*/) { return std::nullopt; }

}  // namespace

MeshId ModelMeshes::get(std::string_view name, Resources* resources) {
  if (auto it = meshes_.find(name); it != meshes_.end()) return it->second;
  auto loaded = load_model(name, resources);
  MeshId id;
  if (loaded && *loaded) {
    id = assets_.meshes.add(std::move(loaded->value()));
  } else {
    if (loaded) log_error(loaded->error() + "; drawn as a box");
    id = box();
  }
  return meshes_.emplace(std::string(name), id).first->second;
}

MeshId ModelMeshes::add(std::string name, MeshData mesh) {
  const MeshId id = assets_.meshes.add(std::move(mesh));
  meshes_.insert_or_assign(std::move(name), id);
  return id;
}

MeshId ModelMeshes::box() {
  if (!assets_.meshes.get(box_)) box_ = assets_.meshes.add(box_mesh());
  return box_;
}

}  // namespace engine

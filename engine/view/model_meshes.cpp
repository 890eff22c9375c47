/*
 * Hands out one mesh id per model name. A lookup goes to the name map first, then to Resources,
 * and falls back to a shared box; whatever comes out is stored under the name, so later calls take
 * the short path.
 */
#include "engine/view/model_meshes.hpp"

#include <memory>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/view/box_mesh.hpp"
#include "engine/view/view_assets.hpp"

namespace engine {
namespace {

// Shares the mesh Resources decoded instead of copying it.
Result<std::shared_ptr<const MeshData>> load_model(std::string_view name, Resources& resources) {
  auto model = resources.model(name);
  if (!model) return Error{model.error()};
  std::shared_ptr<const ModelData> data = std::move(model.value());
  // Taken before the move below empties `data`. The returned pointer aliases it: it points at the
  // mesh but keeps the whole model alive.
  const MeshData* mesh = &data->mesh;
  return std::shared_ptr<const MeshData>(std::move(data), mesh);
}

}  // namespace

MeshId ModelMeshes::get(std::string_view name, Resources* resources) {
  if (auto it = meshes_.find(name); it != meshes_.end()) return it->second;
  MeshId id = box();
  if (resources) {
    if (auto loaded = load_model(name, *resources))
      id = assets_.meshes.add_shared(std::move(loaded.value()));
    else
      log_error(loaded.error() + "; drawn as a box");
  }
  // A box is remembered too, so a failed or Resources-less name is not tried again until add()
  // replaces it.
  return meshes_.emplace(std::string(name), id).first->second;
}

MeshId ModelMeshes::add(std::string name, MeshData mesh) {
  const MeshId id = assets_.meshes.add(std::move(mesh));
  meshes_.insert_or_assign(std::move(name), id);
  return id;
}

MeshId ModelMeshes::box() {
  // Made on first use, and again if the store no longer knows the id.
  if (!assets_.meshes.get(box_)) box_ = assets_.meshes.add(box_mesh());
  return box_;
}

}  // namespace engine

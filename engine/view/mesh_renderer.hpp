#pragma once
// Draws a mesh of the world's ViewAssets at its object's transform. Plain data: no per-frame
// callback, so thousands of arrows cost nothing until a frame is extracted.
#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/view/asset_id.hpp"
#include "engine/view/view_component.hpp"

namespace engine {

// Final, so that a component's exact type tells whether it is one (see ViewSystem).
class MeshRenderer final : public ViewComponent<MeshRenderer, &ViewRegistry::meshes> {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshId mesh, MaterialId material) : mesh_(mesh), material_(material) {}

  MeshId mesh() const { return mesh_; }
  void set_mesh(MeshId mesh) {
    mesh_ = mesh;
    view_changed();
  }
  MaterialId material() const { return material_; }
  void set_material(MaterialId material) {
    material_ = material;
    view_changed();
  }
  // Multiplies the material's colour; its alpha fades a transparent material.
  Vec4 tint() const { return tint_; }
  void set_tint(Vec4 rgba) {
    tint_ = rgba;
    view_changed();
  }
  std::uint32_t layer() const { return layer_; }
  void set_layer(std::uint32_t layer) {
    layer_ = layer;
    view_changed();
  }

 private:
  MeshId mesh_;
  MaterialId material_;
  Vec4 tint_{1.0f};
  std::uint32_t layer_ = 0;
};

}  // namespace engine

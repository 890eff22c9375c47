#pragma once
// The picture side of one world: the registry its visual components join, the render assets
// their ids name, and the frame's render step. Without a renderer the step does nothing, so
// headless runs pay nothing for extraction.
#include <memory>
#include <utility>

#include "engine/view/frame_extractor.hpp"
#include "engine/view/model_meshes.hpp"
#include "engine/view/render_frame.hpp"
#include "engine/view/renderer.hpp"
#include "engine/view/view_assets.hpp"
#include "engine/view/view_registry.hpp"

namespace engine {

class World;

class ViewSystem {
 public:
  explicit ViewSystem(World& world);
  ViewSystem(const ViewSystem&) = delete;
  ViewSystem& operator=(const ViewSystem&) = delete;

  ViewRegistry& registry() { return registry_; }
  ViewAssets& assets() { return assets_; }
  const ViewAssets& assets() const { return assets_; }
  // Meshes of named models; see ModelMeshes.
  MeshId model(std::string_view name);
  MeshId add_model(std::string name, MeshData mesh) { return models_.add(std::move(name), std::move(mesh)); }

  template <class T>
  T& set_renderer(std::unique_ptr<T> renderer) {
    T& ref = *renderer;
    renderer_ = std::move(renderer);
    return ref;
  }
  void remove_renderer() { renderer_.reset(); }
  Renderer* renderer() const { return renderer_.get(); }

  // The drawable's size in pixels; the cameras' aspect follows it.
  void set_target_size(int width, int height) { target_ = {0, 0, width, height}; }
  Viewport target() const { return target_; }

  // Run by the world after late updates and the transform sync, one after the other.
  void extract();
  void draw();
  // What the last render step handed the renderer.
  const RenderFrame& frame() const { return frame_; }

 private:
  World& world_;
  ViewRegistry registry_;
  ViewAssets assets_;
  ModelMeshes models_;
  FrameExtractor extractor_;
  RenderFrame frame_;
  Viewport target_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine

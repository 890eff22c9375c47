#pragma once
// The picture side of one world: the registry its visual components join, the render assets
// their ids name, and the frame's extraction. The world's frame ends there; the host hands the
// picture to its renderer. Headless runs that draw nothing leave extraction off and pay nothing.
#include <memory>
#include <utility>

#include "engine/view/frame_extractor.hpp"
#include "engine/view/model_meshes.hpp"
#include "engine/view/render_frame.hpp"
#include "engine/view/renderer.hpp"
#include "engine/view/view_assets.hpp"
#include "engine/view/view_registry.hpp"

namespace engine {

class GameObject;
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

  // Only a world whose frames someone draws pays for extracting them.
  // What an earlier extraction kept may be out of date by the time extraction comes back on.
  void set_extracting(bool on) {
    if (on && !extracting_) registry_.meshes.mark_all_changed();
    extracting_ = on;
  }
  bool extracting() const { return extracting_; }

  // The drawable's size in pixels; the cameras' aspect follows it.
  void set_target_size(int width, int height) { target_ = {0, 0, width, height}; }
  Viewport target() const { return target_; }
  // Beyond the screen's own safe insets (a notch, a home bar: Input::safe_insets), what labels
  // kept readable stay clear of at each edge: the HUD's counters, where a banner may go.
  void set_kept_margins(ScreenMargins margins) { kept_margins_ = margins; }

  // `object`'s transform changed kind or parent: the transform that holds the world of a mesh
  // below it, or the way that world is read, may be another one now.
  // Inline: objects made by the thousand call it, and headless worlds extract nothing.
  void transform_reshaped(const GameObject& object) {
    if (extracting_) mark_meshes_below(object);
  }

  // Run by the world after late updates and the transform sync.
  void extract();
  // The picture of the last frame, whole until the next frame's extraction: the host hands it
  // to its renderer once the world's frame has ended.
  const RenderFrame& frame() const { return frame_; }
  void draw_with(Renderer& renderer) const { renderer.draw(frame_, assets_); }

 private:
  Rect safe_area() const;
  void mark_meshes_below(const GameObject& object);

  World& world_;
  ViewRegistry registry_;
  ViewAssets assets_;
  ModelMeshes models_;
  FrameExtractor extractor_;
  RenderFrame frame_;
  Viewport target_;
  ScreenMargins kept_margins_;
  bool extracting_ = false;
};

}  // namespace engine

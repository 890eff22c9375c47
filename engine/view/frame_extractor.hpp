#pragma once
// Fills a RenderFrame from the view registry and the UI. The frame and this extractor's scratch
// lists are reused, so once their capacities have grown a frame allocates nothing.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/view/kept_label_placer.hpp"
#include "engine/view/render_frame.hpp"
#include "engine/view/ui_extractor.hpp"

namespace engine {

class Camera;
class Resources;
class Transform;
class UiSystem;
struct ViewAssets;
struct ViewRegistry;

class FrameExtractor {
 public:
  explicit FrameExtractor(ViewAssets& assets) : assets_(assets), ui_(assets) {}
  // World transforms must be current (the frame extracts after their sync).
  // Lowers the registry's changed flags of the mesh renderers it has read again.
  void extract(ViewRegistry& registry, const UiSystem* ui, Resources* resources, Viewport target,
               RenderFrame& frame);
  // Handed on as the frame's safe area.
  void set_safe_area(Rect area) { safe_area_ = area; }

 private:
  void add_cameras(const ViewRegistry& registry, RenderFrame& frame);
  void add_meshes_and_texts(ViewRegistry& registry, RenderFrame& frame);
  static void add_particles(const ViewRegistry& registry, RenderFrame& frame);

  ViewAssets& assets_;
  UiExtractor ui_;
  KeptLabelPlacer kept_;
  Rect safe_area_;
  std::vector<const Camera*> camera_order_;
  // Per mesh slot: the transform holding its world, and the parent that one only moves in.
  struct MeshHolder {
    const Transform* holder = nullptr;
    const Transform* moves_in = nullptr;
  };
  std::vector<MeshHolder> mesh_holders_;
};

}  // namespace engine

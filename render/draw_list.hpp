#pragma once
// What one camera draws, sorted for the GPU: opaque meshes grouped so that every item sharing
// mesh and material is one instanced batch; blob shadows grouped the same way, since they lie
// on the ground under every other blended thing; then the rest of the blended things
// (transparent meshes, world labels) back to front, with neighbours of one mesh and material
// merged again. Meshes wholly outside the camera's view, fogged ones wholly past the fog's end,
// and opaque ones wholly behind the big opaque things in view (OcclusionMap) are left out
// before the GPU transforms any of their vertices. An item small on screen is drawn with its
// mesh's far stand-in (FarStandIns), batched as any mesh is.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/view/render_frame.hpp"
#include "engine/view/view_assets.hpp"
#include "render/frustum.hpp"
#include "render/gpu_cache.hpp"
#include "render/math.hpp"
#include "render/occlusion_map.hpp"

namespace render {

struct Instance {
  Mat4 world{1.0f};
  Vec4 tint{1.0f};
};

struct MeshBatch {
  engine::MeshId mesh;
  const engine::MeshData* mesh_data = nullptr;
  engine::MaterialId material;
  const engine::Material* material_data = nullptr;
  std::uint32_t first = 0;  // into DrawList::instances
  std::uint32_t count = 0;
};

struct BlendedDraw {
  enum class Kind : std::uint8_t { meshes, text } kind = Kind::meshes;
  std::uint32_t index = 0;  // kind meshes: into DrawList::blended_batches; text: into RenderFrame::texts
};

struct DrawList {
  std::vector<Instance> instances;
  std::vector<MeshBatch> opaque;
  std::vector<MeshBatch> shadows;
  std::vector<MeshBatch> blended_batches;
  std::vector<BlendedDraw> blended;  // back to front

  // Items whose mesh or material id is stale, whose layer the camera skips or that cannot show
  // (outside the view, or fogged and past the fog's end) are left out.
  void build(const engine::RenderFrame& frame, const engine::CameraView& camera, const engine::ViewAssets& assets);
  void forget(std::span<const engine::MeshId> released) {
    for (const engine::MeshId id : released) bounds_.erase(id);
  }

 private:
  struct Sortable {
    float depth;
    BlendedDraw::Kind kind;
    std::uint32_t index;  // into frame.meshes or frame.texts
    engine::MeshId mesh_id{};  // kind meshes: the item's mesh or its far stand-in
    const engine::MeshData* mesh = nullptr;
  };
  std::vector<MeshBatch> grouped_;  // opaque and shadow batches before they are told apart
  std::vector<std::uint32_t> grouped_items_;
  std::vector<std::uint32_t> group_of_;
  struct Seen {
    std::uint32_t item;  // into frame.meshes
    engine::MeshId mesh_id;  // drawn: the item's mesh or its far stand-in
    const engine::MeshData* mesh;
    const engine::Material* material;
    Box box;  // a copy: the cache's entries move as it grows
    bool occluder;
  };
  std::vector<Sortable> sortable_;
  std::vector<Seen> seen_;  // items in view, in frame order
  OcclusionMap occlusion_;
  struct MeshBounds {
    Sphere sphere;
    Box box;
  };
  GpuCache<engine::MeshId, MeshBounds> bounds_;  // mesh contents never change under an id
};

inline bool in_layer_mask(std::uint32_t layer, std::uint32_t mask) { return layer < 32 && ((mask >> layer) & 1u) != 0; }

inline bool is_shadow(const engine::Material& m) { return m.shading == engine::Shading::shadow; }
// Sorted back to front with the world labels.
inline bool is_depth_sorted(const engine::Material& m) { return m.transparent && !is_shadow(m); }

}  // namespace render

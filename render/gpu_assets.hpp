#pragma once
// The GPU side of a world's view assets: meshes and textures uploaded on first sight of an id,
// plus the renderer's own stand-ins (plain white, a soft round dot).
#include "engine/view/render_frame.hpp"
#include "engine/view/view_assets.hpp"
#include "render/gpu_cache.hpp"
#include "render/gpu_mesh.hpp"
#include "render/gpu_render_target.hpp"
#include "render/gpu_texture.hpp"

namespace render {

class GpuAssets {
 public:
  GpuAssets();

  // Drawn without a texture or a shadow's blob the uvs go unread, so corners that differ only
  // in uv share a vertex.
  const GpuMesh& mesh(engine::MeshId id, const engine::MeshData& data, bool reads_uv);
  // `fallback` for no texture, a stale id or a picture whose pixels do not match its size.
  unsigned texture(engine::TextureId id, const engine::ViewAssets& assets, unsigned fallback);
  // Made on first sight; null for a stale id, a size of 0 or one the driver refuses.
  const GpuRenderTarget* target(engine::RenderTargetId id, const engine::ViewAssets& assets);
  // GPU objects of assets the world has released go now, not when their slot is next used.
  void release(const engine::ReleasedAssets& released);
  unsigned white() const { return white_.id(); }
  unsigned soft_dot() const { return soft_dot_.id(); }

 private:
  GpuCache<engine::MeshId, GpuMesh> meshes_;
  GpuCache<engine::MeshId, GpuMesh> meshes_without_uv_;
  GpuCache<engine::TextureId, GpuTexture> textures_;
  GpuCache<engine::RenderTargetId, GpuRenderTarget> targets_;
  GpuTexture white_;
  GpuTexture soft_dot_;
};

}  // namespace render

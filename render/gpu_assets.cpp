/*
 * Uploads meshes, textures and render targets when a draw first asks for them, and keeps them by
 * asset id until they are released or replaced. Each lookup tries its cache, then checks the
 * source where it may be stale, and only then creates and stores the GPU object.
 */
#include "render/gpu_assets.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "render/shared_corners.hpp"

namespace render {
namespace {

constexpr int k_dot_size = 64;

// White throughout, with only alpha varying. It stays full out to 0.4 of the radius, is about half
// at 0.7, where t is 0.5, and reaches zero at the rim; the clamp keeps the corners, which lie
// beyond it, at zero.
std::vector<std::uint8_t> soft_dot_pixels() {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(k_dot_size * k_dot_size * 4), 255);
  const float centre = (k_dot_size - 1) * 0.5f;
  for (int y = 0; y < k_dot_size; ++y) {
    for (int x = 0; x < k_dot_size; ++x) {
      const float r = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / centre;
      const float t = std::clamp((1.0f - r) / 0.6f, 0.0f, 1.0f);
      pixels[static_cast<std::size_t>((y * k_dot_size + x) * 4 + 3)] =
          static_cast<std::uint8_t>(std::lround(255.0f * t * t * (3.0f - 2.0f * t)));
    }
  }
  return pixels;
}

}  // namespace

GpuAssets::GpuAssets() {
  constexpr std::array<std::uint8_t, 4> white{255, 255, 255, 255};
  white_ = GpuTexture::upload(1, 1, GpuTexture::Format::rgba8, white, false);
  soft_dot_ = GpuTexture::upload(k_dot_size, k_dot_size, GpuTexture::Format::rgba8, soft_dot_pixels(), true);
}

void GpuAssets::release(const engine::ReleasedAssets& released) {
  // One mesh can be in both caches if it was drawn with and without uvs, so both are emptied.
  for (const engine::MeshId id : released.meshes) {
    meshes_.erase(id);
    meshes_without_uv_.erase(id);
  }
  for (const engine::TextureId id : released.textures) textures_.erase(id);
  for (const engine::RenderTargetId id : released.targets) targets_.erase(id);
}

const GpuMesh& GpuAssets::mesh(engine::MeshId id, const engine::MeshData& data, bool reads_uv) {
  GpuCache<engine::MeshId, GpuMesh>& cache = reads_uv ? meshes_ : meshes_without_uv_;
  if (GpuMesh* cached = cache.find(id)) return *cached;
  return cache.store(id, GpuMesh::upload(with_shared_corners(data, reads_uv)));
}

unsigned GpuAssets::texture(engine::TextureId id, const engine::ViewAssets& assets, unsigned fallback) {
  if (!id) return fallback;
  if (GpuTexture* cached = textures_.find(id)) return cached->id();
  const engine::Sprite* sprite = assets.textures.get(id);
  // A 2 by 2 picture must hold exactly 16 bytes. A failed check stores nothing, so the id is tried
  // again at its next use.
  if (!sprite || sprite->width <= 0 || sprite->height <= 0 ||
      sprite->pixels.size() != static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height) * 4) {
    return fallback;
  }
  return textures_
      .store(id, GpuTexture::upload(sprite->width, sprite->height, GpuTexture::Format::rgba8, sprite->pixels, true))
      .id();
}

const GpuRenderTarget* GpuAssets::target(engine::RenderTargetId id, const engine::ViewAssets& assets) {
  GpuRenderTarget* cached = targets_.find(id);
  if (!cached) {
    const engine::RenderTarget* target = assets.targets.get(id);
    if (!target || target->width <= 0 || target->height <= 0) return nullptr;
    cached = &targets_.store(id, GpuRenderTarget::create(target->width, target->height));
  }
  // An incomplete target stays cached, so a refused size is not created anew every frame.
  return cached->complete() ? cached : nullptr;
}

}  // namespace render

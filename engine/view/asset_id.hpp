#pragma once
// Generation-checked ids for render assets. A slot's generation grows when its asset is
// released, so an id kept past that reads as unknown instead of naming the next asset there.
// The renderer caches GPU objects by id and uploads again when it sees a new generation.
#include <compare>
#include <cstdint>

namespace engine {

template <class Tag>
struct AssetId {
  std::uint32_t slot = 0;        // 0 is never handed out: a default id names nothing
  std::uint32_t generation = 0;
  explicit operator bool() const { return slot != 0; }
  friend auto operator<=>(const AssetId&, const AssetId&) = default;
};

using MeshId = AssetId<struct MeshTag>;
using MaterialId = AssetId<struct MaterialTag>;
using TextureId = AssetId<struct TextureTag>;
// A picture a camera draws into and UI images show (RenderTarget).
using RenderTargetId = AssetId<struct RenderTargetTag>;

}  // namespace engine

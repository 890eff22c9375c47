#pragma once
// The render assets of one world: meshes, materials and textures behind generation-checked
// ids, and which meshes stand in for which far off. The engine keeps the CPU data; a renderer
// uploads on first sight of an id.
#include <map>
#include <string>
#include <string_view>

#include "engine/resources/sprite.hpp"
#include "engine/view/asset_store.hpp"
#include "engine/view/far_stand_in.hpp"
#include "engine/view/material.hpp"
#include "engine/view/mesh_data.hpp"
#include "engine/view/render_target.hpp"

namespace engine {

struct ViewAssets {
  AssetStore<MeshData, MeshId> meshes;
  AssetStore<Material, MaterialId> materials;
  AssetStore<Sprite, TextureId> textures;
  AssetStore<RenderTarget, RenderTargetId> targets;
  FarStandIns far_stand_ins;
};

}  // namespace engine

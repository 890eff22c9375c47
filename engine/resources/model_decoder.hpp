#pragma once
// glTF 2.0 (.gltf with embedded or neighbouring buffers, or binary .glb) into one MeshData.
// glTF is right-handed with front faces counter-clockwise; the engine is left-handed with
// front faces clockwise. Mirroring x moves a point into the engine's space but leaves the
// picture, and so the winding as seen, unchanged: every triangle is reversed as well. glTF
// colours are linear; the engine's are as shown on screen.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/result.hpp"
#include "engine/resources/model_data.hpp"

namespace engine {

// `source` is the file's path: errors name it, and external buffers are read from its folder
// (plain names below that folder only). Images and materials other than the base colour
// factor are ignored: the game's models colour their corners.
Result<ModelData> decode_model(std::string name, std::span<const std::uint8_t> bytes, std::string_view source);

}  // namespace engine

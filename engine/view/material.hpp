#pragma once
#include "engine/core/math.hpp"
#include "engine/view/asset_id.hpp"

namespace engine {

enum class Shading : std::uint8_t {
  lit,     // the frame's light and ambient, flat per face
  unlit,   // colour as it is (sky-independent: labels' backing, glows)
  shadow,  // a soft round blob: alpha falls off from the mesh's uv centre (0.5, 0.5)
};

struct Material {
  Vec4 color{1.0f};
  Shading shading = Shading::lit;
  bool transparent = false;  // blended after the opaque items, without depth writes
  bool double_sided = false;
  bool fog = true;           // fades toward the horizon colour with distance
  bool near_fade = true;     // fades out near the lens (CameraView::near_fade); off for the ground,
                             // which lies under the line from the lens to what it follows
  TextureId texture;         // none: white
};

}  // namespace engine

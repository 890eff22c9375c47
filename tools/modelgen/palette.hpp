/*
 * Named colours shared by the model builders as compile-time constants. The channels are display
 * values from 0 to 1 that stay as written through the mesh builder, apart from its rounding;
 * gltf_text makes them linear on export, so a colour entered here in linear form would be
 * converted twice. Alpha is 1 throughout.
 */
#pragma once
// The toy palette: saturated colours, written as they should look on screen.
#include "engine/core/math.hpp"

namespace modelgen::palette {

using engine::Vec4;

// Full in each channel, so multiplying by a tint gives exactly the tint; this suits parts that are
// coloured later.
inline constexpr Vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vec4 light_grey{0.86f, 0.88f, 0.92f, 1.0f};
// Slightly above zero and a little blue, so multiplying by a brightness still changes it, which
// pure black would not allow.
inline constexpr Vec4 black{0.09f, 0.09f, 0.11f, 1.0f};
inline constexpr Vec4 charcoal{0.24f, 0.24f, 0.3f, 1.0f};
inline constexpr Vec4 red{0.93f, 0.16f, 0.16f, 1.0f};
inline constexpr Vec4 dark_red{0.62f, 0.06f, 0.1f, 1.0f};
inline constexpr Vec4 orange{1.0f, 0.55f, 0.1f, 1.0f};
inline constexpr Vec4 yellow{1.0f, 0.86f, 0.16f, 1.0f};
inline constexpr Vec4 gold{1.0f, 0.74f, 0.08f, 1.0f};
inline constexpr Vec4 light_gold{1.0f, 0.88f, 0.36f, 1.0f};
inline constexpr Vec4 green{0.2f, 0.8f, 0.3f, 1.0f};
inline constexpr Vec4 light_green{0.62f, 0.95f, 0.4f, 1.0f};
inline constexpr Vec4 dark_green{0.1f, 0.52f, 0.22f, 1.0f};
inline constexpr Vec4 blue{0.16f, 0.46f, 0.96f, 1.0f};
inline constexpr Vec4 navy{0.14f, 0.2f, 0.46f, 1.0f};
inline constexpr Vec4 cyan{0.25f, 0.9f, 1.0f, 1.0f};
inline constexpr Vec4 purple{0.52f, 0.24f, 0.86f, 1.0f};
inline constexpr Vec4 dark_purple{0.34f, 0.14f, 0.55f, 1.0f};
inline constexpr Vec4 pink{1.0f, 0.46f, 0.76f, 1.0f};
inline constexpr Vec4 wood{0.72f, 0.48f, 0.26f, 1.0f};
inline constexpr Vec4 dark_wood{0.48f, 0.3f, 0.15f, 1.0f};
inline constexpr Vec4 light_wood{0.93f, 0.79f, 0.56f, 1.0f};
inline constexpr Vec4 bone{0.97f, 0.95f, 0.87f, 1.0f};
inline constexpr Vec4 bone_shade{0.83f, 0.8f, 0.72f, 1.0f};
inline constexpr Vec4 steel{0.8f, 0.85f, 0.92f, 1.0f};
inline constexpr Vec4 dark_steel{0.44f, 0.5f, 0.6f, 1.0f};
inline constexpr Vec4 bread{0.88f, 0.58f, 0.24f, 1.0f};
inline constexpr Vec4 crust_cut{0.99f, 0.87f, 0.58f, 1.0f};
inline constexpr Vec4 meat{0.56f, 0.26f, 0.12f, 1.0f};
inline constexpr Vec4 onion{0.97f, 0.9f, 0.93f, 1.0f};
inline constexpr Vec4 skin{1.0f, 0.82f, 0.64f, 1.0f};

}  // namespace modelgen::palette

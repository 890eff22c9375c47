#pragma once
// The engine's math types under the renderer's own names.
#include "engine/core/math.hpp"

namespace render {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

}  // namespace render

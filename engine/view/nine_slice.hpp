#pragma once
// Cuts a stretched picture into up to nine quads so its borders keep their drawn size: corners
// as they are, edges stretched along them, the middle both ways. Borders wider than the quad
// shrink together so they still meet.
#include <array>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/image.hpp"
#include "engine/view/render_frame.hpp"

namespace engine {

// `whole` is the unsliced item (its corners top-left, top-right, bottom-right, bottom-left);
// `border` is in picture pixels, drawn at `pixel_scale` screen pixels per picture pixel.
void append_nine_slice(const UiItem& whole, Vec2 picture_size, const ImageBorder& border, float pixel_scale,
                       std::vector<UiItem>& out);

}  // namespace engine

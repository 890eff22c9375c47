#pragma once
// What draws a frame. The world's frame ends by extracting a RenderFrame from the visual
// components; the host hands it over with the assets its ids name. A renderer reads, never keeps,
// and frees what it made of the ids the frame lists as released.
#include <vector>

#include "engine/view/render_frame.hpp"
#include "engine/view/view_assets.hpp"

namespace engine {

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void draw(const RenderFrame& frame, const ViewAssets& assets) = 0;
};

}  // namespace engine

#pragma once
// What draws a frame. The world's render step extracts a RenderFrame from the visual
// components and hands it over with the assets its ids name; a renderer reads, never keeps.
#include <vector>

#include "engine/view/render_frame.hpp"
#include "engine/view/view_assets.hpp"

namespace engine {

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void draw(const RenderFrame& frame, const ViewAssets& assets) = 0;
};

// Draws nothing: headless runs and tests that need no picture.
class NullRenderer final : public Renderer {
 public:
  void draw(const RenderFrame&, const ViewAssets&) override {}
};

}  // namespace engine

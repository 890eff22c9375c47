#pragma once

namespace engine {

// A picture a camera draws into each frame instead of the screen, for UI images to show (a 3D
// view inside a panel). Only its size is the engine's; the renderer owns its pixels.
struct RenderTarget {
  int width = 0;
  int height = 0;
};

}  // namespace engine

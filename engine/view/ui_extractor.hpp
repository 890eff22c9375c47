#pragma once
// Turns the UI system's draw list into the frame's UI items: pictures become textured quads
// (9-sliced where they have borders), labels text runs, in canvas order with their clips.
#include <vector>

#include "engine/ui/ui_draw_item.hpp"
#include "engine/view/render_frame.hpp"
#include "engine/view/sprite_textures.hpp"

namespace engine {

class Resources;
class UiSystem;
struct ViewAssets;

class UiExtractor {
 public:
  explicit UiExtractor(ViewAssets& assets) : sprites_(assets) {}
  void extract(const UiSystem& ui, Resources* resources, RenderFrame& frame);
  // The pictures it has loaded, for others who draw UI pictures into the frame.
  SpriteTextures& sprites() { return sprites_; }

 private:
  SpriteTextures sprites_;
  std::vector<UiDrawItem> draw_list_;  // kept between frames so a warm frame allocates nothing
};

}  // namespace engine

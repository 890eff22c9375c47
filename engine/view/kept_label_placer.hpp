#pragma once
// Places the frame's kept labels (RenderFrame::kept_labels) on the screen of the first camera
// that shows them and turns each into UI items, a backing and its text, drawn before the
// canvases' items. A label keeps the size the world gives it, within readable bounds; where
// other labels or the safe area's edges are in the way it moves to the nearest free place, and
// stays moved aside as it was in the last frame while that place is free, so that it does not
// flicker between two; it glides to a new place where the way there is free.
#include <vector>

#include "engine/ui/rect.hpp"
#include "engine/view/render_frame.hpp"

namespace engine {

class Resources;
class SpriteTextures;

class KeptLabelPlacer {
 public:
  void place(RenderFrame& frame, SpriteTextures& sprites, Resources* resources);

 private:
  bool is_free(const Rect& r) const;
  Rect free_place(const Rect& wanted, const Rect& safe_area, Vec2 last_offset) const;

  std::vector<Rect> obstacles_;
  std::vector<UiItem> items_;
  std::vector<Vec2> last_offsets_;  // by label: how far it was moved aside in the last frame
};

}  // namespace engine

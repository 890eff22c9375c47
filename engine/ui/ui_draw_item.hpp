#pragma once
#include "engine/core/math.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;

// One thing for the renderer to draw: an image or a text (exactly one of the two is set).
struct UiDrawItem {
  const GameObject* object = nullptr;
  const Canvas* canvas = nullptr;
  const RectTransform* rect_transform = nullptr;  // for rotated corners: screen_corners()
  const Image* image = nullptr;
  const Text* text = nullptr;
  Rect screen_rect;            // pixels, origin top-left, y down
  Vec4 color{1.0f};            // alpha already multiplied by every canvas group above
  float scale_factor = 1.0f;   // screen pixels per canvas unit, for font sizes
  bool clipped = false;        // inside a scroll view: draw only within `clip`
  Rect clip;                   // pixels, origin top-left, y down
};

}  // namespace engine

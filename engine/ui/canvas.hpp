#pragma once
// Root of a UI tree, drawn over the 3D view. It scales a layout made for its reference
// resolution (1080 x 1920 portrait) to the screen. The default, expand, takes the smaller of
// the width and height ratios, so the whole reference area always fits on screen: a portrait
// layout stays intact on a landscape desktop window (the canvas grows wider, centred and
// stretched elements follow their anchors) and on phones taller than 9:16 (it grows taller).
// match_width_or_height blends the two ratios geometrically: match 0 follows the width, 1 the height.
//
// A root canvas (its parent object has no RectTransform) drives its own Transform: local position
// at the screen centre in pixels, uniform scale = scale factor. Keep root canvases at the scene root.
// Canvases draw in order of sorting layer, then sorting order; higher draws on top and is hit first.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Canvas : public Component {
 public:
  enum class ScaleMode : std::uint8_t { expand, match_width_or_height };

  void awake() override;
  void on_enable() override;
  void on_disable() override;

  Vec2 reference_resolution() const { return reference_resolution_; }
  void set_reference_resolution(Vec2 r) { reference_resolution_ = r; }
  ScaleMode scale_mode() const { return scale_mode_; }
  void set_scale_mode(ScaleMode mode) { scale_mode_ = mode; }
  float match() const { return match_; }
  void set_match(float m) { match_ = m < 0.0f ? 0.0f : m > 1.0f ? 1.0f : m; }
  int sorting_layer() const { return sorting_layer_; }
  void set_sorting_layer(int layer) { sorting_layer_ = layer; }
  int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }

  // In pixels, from the world's Input; the reference resolution when there is none.
  Vec2 screen_size() const;
  // Screen pixels per canvas unit.
  float scale_factor() const;
  // Canvas units: screen size / scale factor.
  Vec2 size() const;
  bool is_root() const;

 private:
  Vec2 reference_resolution_{1080.0f, 1920.0f};
  ScaleMode scale_mode_ = ScaleMode::expand;
  float match_ = 0.0f;
  int sorting_layer_ = 0;
  int sorting_order_ = 0;
};

}  // namespace engine

#pragma once
#include <string>
#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/view/asset_id.hpp"

namespace engine {

// Pixels of the picture that keep their size when the image is stretched: the corners stay as
// drawn, the edges stretch one way, the middle both (a 9-slice).
struct ImageBorder {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  bool empty() const { return left <= 0.0f && top <= 0.0f && right <= 0.0f && bottom <= 0.0f; }
  friend bool operator==(const ImageBorder&, const ImageBorder&) = default;
};

// A picture filling its object's rectangle. A raycast target takes the pointer even when fully
// transparent, so an invisible image can catch taps. Without a border of its own the image
// uses the one its picture is shipped with (images/slices.json).
class Image : public Component {
 public:
  void awake() override;

  const std::string& sprite() const { return sprite_; }
  void set_sprite(std::string name) { sprite_ = std::move(name); }
  Vec4 color() const { return color_; }
  void set_color(Vec4 rgba) { color_ = rgba; }
  const ImageBorder& border() const { return border_; }
  void set_border(const ImageBorder& border) { border_ = border; }
  // A camera's picture shown instead of the sprite (the whole picture, stretched); none for the sprite.
  RenderTargetId render_target() const { return render_target_; }
  void set_render_target(RenderTargetId target) { render_target_ = target; }
  bool raycast_target() const { return raycast_target_; }
  void set_raycast_target(bool on) { raycast_target_ = on; }
  // The colour with its alpha multiplied by every canvas group above.
  Vec4 effective_color() const;

 private:
  std::string sprite_;
  Vec4 color_{1.0f};
  ImageBorder border_;
  RenderTargetId render_target_;
  bool raycast_target_ = true;
};

}  // namespace engine

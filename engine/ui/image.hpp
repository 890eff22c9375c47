#pragma once
#include <string>
#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

// A picture filling its object's rectangle. A raycast target takes the pointer even when fully
// transparent, so an invisible image can catch taps.
class Image : public Component {
 public:
  void awake() override;

  const std::string& sprite() const { return sprite_; }
  void set_sprite(std::string name) { sprite_ = std::move(name); }
  Vec4 color() const { return color_; }
  void set_color(Vec4 rgba) { color_ = rgba; }
  bool raycast_target() const { return raycast_target_; }
  void set_raycast_target(bool on) { raycast_target_ = on; }
  // The colour with its alpha multiplied by every canvas group above.
  Vec4 effective_color() const;

 private:
  std::string sprite_;
  Vec4 color_{1.0f};
  bool raycast_target_ = true;
};

}  // namespace engine

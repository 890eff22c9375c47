#pragma once
// The scene's directional light: it travels along its transform's forward. A frame has one
// light; with several enabled, the one enabled first wins.
#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/view/view_component.hpp"

namespace engine {

class Light : public ViewComponent<Light, &ViewRegistry::lights> {
 public:
  Vec3 color() const { return color_; }
  void set_color(Vec3 rgb) { color_ = rgb; }
  // Added to every lit face whatever its direction.
  Vec3 ambient() const { return ambient_; }
  void set_ambient(Vec3 rgb) { ambient_ = rgb; }
  Vec3 direction() const;
  std::uint64_t enable_serial() const { return serial_; }

  // Stamps the enabling order, which picks between cameras of one depth and between lights.
  void on_enable() final;

 private:
  std::uint64_t serial_ = 0;
  Vec3 color_{1.0f, 0.96f, 0.88f};
  Vec3 ambient_{0.55f, 0.62f, 0.75f};
};

}  // namespace engine

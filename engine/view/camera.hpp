#pragma once
// A perspective camera looking along its transform's forward (+z). Cameras draw in order of
// depth (lower first; equal depths in the order they were enabled); each draws the items whose
// layer bit is in its mask.
#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/view/asset_id.hpp"
#include "engine/view/view_component.hpp"
#include "engine/view/render_frame.hpp"

namespace engine {

class Camera : public ViewComponent<Camera, &ViewRegistry::cameras> {
 public:
  float field_of_view() const { return field_of_view_; }
  void set_field_of_view(float vertical_degrees) { field_of_view_ = vertical_degrees; }
  // Moves everything in the picture by this fraction of its half size (+x right, +y up), as a
  // shift lens does: position and aim stay.
  Vec2 lens_shift() const { return lens_shift_; }
  void set_lens_shift(Vec2 shift) { lens_shift_ = shift; }
  float near_clip() const { return near_; }
  float far_clip() const { return far_; }
  void set_clip_planes(float near_plane, float far_plane);
  // What comes nearer than the fade's end fades out, so nothing passing the lens fills the
  // picture; a camera that follows something keeps the fade short of it.
  NearFade near_fade() const { return near_fade_; }
  void set_near_fade(NearFade fade) { near_fade_ = fade; }
  const Sky& sky() const { return sky_; }
  void set_sky(const Sky& sky) { sky_ = sky; }
  std::uint32_t layer_mask() const { return layer_mask_; }
  void set_layer_mask(std::uint32_t mask) { layer_mask_ = mask; }
  int depth() const { return depth_; }
  void set_depth(int depth) { depth_ = depth; }
  // Off for a camera drawn over another: it keeps what is already there instead of the sky.
  bool clears() const { return clears_; }
  void set_clears(bool clears) { clears_ = clears; }
  // Draws into this picture of the world's ViewAssets, cleared to transparent, instead of the
  // screen; none for the screen.
  RenderTargetId target() const { return target_; }
  void set_target(RenderTargetId target) { target_ = target; }

  // World to camera: the inverse of the transform's position and rotation (scale ignored).
  Mat4 view_matrix() const;
  // Left-handed, depth 0 at the near plane and 1 at the far one; aspect is width / height.
  Mat4 projection_matrix(float aspect) const;
  std::uint64_t enable_serial() const { return serial_; }

  // Stamps the enabling order, which picks between cameras of one depth and between lights.
  void on_enable() final;

 private:
  std::uint64_t serial_ = 0;
  float field_of_view_ = 60.0f;
  Vec2 lens_shift_{0.0f};
  float near_ = 0.3f;
  float far_ = 300.0f;
  Sky sky_;
  NearFade near_fade_;
  std::uint32_t layer_mask_ = ~0u;
  int depth_ = 0;
  bool clears_ = true;
  RenderTargetId target_;
};

}  // namespace engine

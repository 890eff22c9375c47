#pragma once
// What every scene shader needs of the camera, computed once per camera.
#include "engine/view/render_frame.hpp"
#include "render/math.hpp"

namespace render {

struct CameraUniforms {
  Mat4 view_projection{1.0f};  // world to OpenGL clip space
  Mat4 sky_view_projection{1.0f};  // world direction to OpenGL clip space, rotation only
  Mat4 sky_inverse{1.0f};          // and back
  Vec3 position{0.0f};
  Vec3 right{1.0f, 0.0f, 0.0f};
  Vec3 up{0.0f, 1.0f, 0.0f};
  Vec3 fog_colour{1.0f};
  Vec2 fog{0.0f};  // start, 1 / (end - start)
  Vec2 near_fade{0.0f};  // start, 1 / (end - start); 0 for none
};

// The engine's clip space has depth 0..1 and OpenGL's -1..1; x and y already agree, so this
// is the one conversion between the two.
Mat4 gl_clip_from_engine_clip();

CameraUniforms camera_uniforms(const engine::CameraView& camera);

}  // namespace render

#pragma once
// A frame built by hand with one of everything the renderer draws, laid out relative to the
// target's size, and where on screen each thing should land.
#include "engine/view/render_frame.hpp"
#include "engine/view/view_assets.hpp"

namespace render::testing {

inline constexpr int k_box_count = 5;
// Dark enough that no lit face saturates.
inline constexpr engine::Vec4 k_box_colour{0.7f, 0.25f, 0.2f, 1.0f};
inline constexpr engine::Vec4 k_bar_colour{0.9f, 0.2f, 0.7f, 1.0f};
inline constexpr engine::Vec4 k_particle_colour{1.0f, 0.55f, 0.1f, 1.0f};

struct SyntheticScene {
  engine::ViewAssets assets;
  engine::RenderFrame frame;
  engine::Vec3 box_centre{0.0f};     // the middle box of the row, unit size
  engine::Vec3 shadow_centre{0.0f};  // the blob's centre on the road
  float shadow_radius = 0.0f;
  engine::Vec3 label_centre{0.0f};
  engine::Vec3 particle_centre{0.0f};
  engine::Rect bar;       // the UI quad before its clip
  engine::Rect bar_clip;  // its left half
  engine::Rect title;     // the UI text's box
};

// A unit cube centred on the origin, one flat normal per face, wound for the engine's space.
engine::MeshData unit_box();
// A flat square on y = 0 facing up, uv 0..1 across it.
engine::MeshData flat_square(float size);

// Pure red, unlit and without fog: its pixels are told apart from anything else on the picture.
engine::Material flat_red();

// A camera behind and above a road, a row of lit boxes, a blob shadow, a label, a particle
// burst, a UI bar clipped to its left half and a UI title.
SyntheticScene synthetic_scene(int width, int height);

// A camera looking down the road with nothing else.
engine::CameraView road_camera(int width, int height);

// Where a world point lands, in pixels from the top-left of the target.
engine::Vec2 to_pixel(const engine::CameraView& camera, engine::Vec3 world);

}  // namespace render::testing

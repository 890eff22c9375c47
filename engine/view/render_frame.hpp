#pragma once
// What the engine hands a renderer for one draw: plain values, read and never kept. Every
// position is in the engine's left-handed world space (UI in pixels, origin top-left, y down);
// the renderer converts to its clip space once, in its projection. Strings point into the frame's
// own copies, so a frame stays whole after the world's frame that made it has ended.
#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/alignment.hpp"
#include "engine/ui/rect.hpp"
#include "engine/view/asset_id.hpp"

namespace engine {

struct Viewport {
  int x = 0;
  int y = 0;  // from the top of the target
  int width = 0;
  int height = 0;
  friend bool operator==(const Viewport&, const Viewport&) = default;
};

struct Sky {
  Vec3 top{0.30f, 0.56f, 0.93f};
  Vec3 horizon{0.72f, 0.92f, 0.98f};
  float fog_start = 40.0f;  // distance from the camera where fog begins
  float fog_end = 140.0f;   // where everything is the horizon colour
  // What lies below the horizon where no mesh covers it: a sea out to the horizon, hazing into
  // its colour with distance, and a far ridge of low islands standing on it. Without a sea the
  // horizon colour goes on down.
  bool sea = false;
  float sea_level = 0.0f;        // world y of its surface; a camera below it sees no sea
  Vec3 sea_colour{0.16f, 0.56f, 0.78f};
  float sea_haze = 150.0f;       // distance at which the sea is half haze
  Vec3 land_colour{0.36f, 0.62f, 0.66f};
  float land_height = 0.0f;      // tangent of the islands' highest peak above the horizon; 0 for none
};

// Depths ahead of the camera (along its forward axis) over which what comes near the lens fades
// out: gone nearer than `start`, whole from `end` on. Both 0: nothing fades.
struct NearFade {
  float start = 0.0f;
  float end = 0.0f;
  bool on() const { return end > start; }
  // Where half of what lies there is drawn.
  float half() const { return (start + end) * 0.5f; }
};

// projection * view takes a world point to clip space with x right, y up and depth z/w from 0
// at the near plane to 1 at the far one (a left-handed perspective, clip w = distance ahead of
// the camera). The only conversion left to a renderer is its own depth range: OpenGL's -1..1
// is one fixed matrix in front of `projection` (z' = 2z - w). Viewport y counts from the top.
struct CameraView {
  Mat4 view{1.0f};        // world to camera, left-handed (+z ahead of the camera)
  Mat4 projection{1.0f};  // camera to clip; depth 0..1 maps to near..far, x right, y up
  Vec3 position{0.0f};
  Viewport viewport;
  std::uint32_t layer_mask = ~0u;  // meshes and texts whose layer bit is in the mask
  bool clear = true;               // draw the sky before this camera's items
  NearFade near_fade;
  RenderTargetId target;           // none: the screen; else the viewport is the target's size
  Sky sky;

  bool shows(std::uint32_t layer) const { return layer < 32 && ((layer_mask >> layer) & 1u) != 0; }
};

struct LightView {
  Vec3 direction{0.3f, -0.8f, 0.5f};  // the way the light travels, normalised
  Vec3 color{1.0f, 0.96f, 0.88f};
  Vec3 ambient{0.55f, 0.62f, 0.75f};
};

struct MeshItem {
  MeshId mesh;
  MaterialId material;
  Mat4 world{1.0f};
  Vec4 tint{1.0f};
  std::uint32_t layer = 0;  // bit index, 0..31
};

struct TextItem {
  std::string_view text;
  Mat4 world{1.0f};         // the label's plane faces -z of this matrix (toward a viewer behind)
  float size = 1.0f;        // line height in world units
  Vec4 color{1.0f};
  Vec4 outline_color{0.0f, 0.0f, 0.0f, 1.0f};
  float outline = 0.15f;    // outline width as a fraction of the line height; 0 for none
  Alignment alignment = Alignment::middle_center;
  bool billboard = false;   // turn to face the camera, keeping the world position
  std::uint32_t layer = 0;
};

struct ParticleQuad {
  Vec3 position{0.0f};  // world space
  float size = 1.0f;    // world units, edge length of the camera-facing quad
  Vec4 color{1.0f};
};

struct ParticleBatch {
  std::span<const ParticleQuad> quads;  // into RenderFrame::particle_quads
  TextureId texture;                    // none: a soft round dot
  bool additive = false;
  std::uint32_t layer = 0;
};

struct UiQuad {
  TextureId texture;                // none: plain colour
  std::array<Vec2, 4> corners{};    // pixels: top-left, top-right, bottom-right, bottom-left
  Vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0 (top-left), u1, v1 (bottom-right)
  Vec4 color{1.0f};                 // every canvas group's alpha applied
  RenderTargetId target;            // shows what a camera drew there instead of `texture`
};

struct UiText {
  std::string_view text;
  Rect rect;                        // pixels
  float font_size = 32.0f;          // pixels, line height
  Vec4 color{1.0f};
  Vec4 outline_color{0.0f};
  float outline = 0.0f;             // fraction of the line height
  Alignment alignment = Alignment::middle_center;
};

// One UI element in canvas order; exactly one of quad and text is used.
struct UiItem {
  enum class Kind : std::uint8_t { quad, text } kind = Kind::quad;
  UiQuad quad;
  UiText text;
  bool clipped = false;
  Rect clip;  // pixels; draw only inside it when clipped
};

// A label kept readable over the world (the swarm's count): extracted as the world shows it, then
// placed by the view on the screen and drawn among the UI items, before the canvases.
struct KeptLabel {
  TextItem text;
  std::string_view backing_sprite;  // a 9-sliced UI picture behind the text; empty for none
  Vec4 backing_color{0.0f};
  Rect box;                         // pixels, backing included; empty where no camera shows it
};

// Shares of the target's width (left, right) and height (top, bottom) kept clear at each edge.
struct ScreenMargins {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

// Ids whose assets went since the last frame: a renderer frees what it made of them.
struct ReleasedAssets {
  std::vector<MeshId> meshes;
  std::vector<TextureId> textures;
  std::vector<RenderTargetId> targets;

  void clear() {
    meshes.clear();
    textures.clear();
    targets.clear();
  }
};

struct RenderFrame {
  RenderFrame() = default;
  // A copy's strings would still point into the original's.
  RenderFrame(const RenderFrame&) = delete;
  RenderFrame& operator=(const RenderFrame&) = delete;
  RenderFrame(RenderFrame&&) = default;
  RenderFrame& operator=(RenderFrame&&) = default;

  Viewport target;                  // the whole drawable, pixels
  Rect safe_area;                   // pixels of the target what must stay readable stays inside
  std::vector<CameraView> cameras;  // in drawing order
  LightView light;
  std::vector<MeshItem> meshes;     // one per enabled mesh renderer; one without a mesh draws nothing
  std::vector<TextItem> texts;
  std::vector<KeptLabel> kept_labels;
  std::vector<ParticleQuad> particle_quads;
  std::vector<ParticleBatch> particles;
  std::vector<UiItem> ui;           // drawn last, over every camera
  ReleasedAssets released;

  // A copy of `text` that lives as long as this frame's contents: the frame is drawn after the
  // world's frame has ended, when the component that held the text may be gone.
  std::string_view keep(std::string_view text) {
    if (kept_used_ == kept_.size()) kept_.emplace_back();
    std::string& copy = kept_[kept_used_++];
    copy.assign(text);
    return copy;
  }

  // The mesh items stay: the extraction overwrites them in place and trims what is left over.
  void clear() {
    cameras.clear();
    texts.clear();
    kept_labels.clear();
    particle_quads.clear();
    particles.clear();
    ui.clear();
    released.clear();
    kept_used_ = 0;  // the strings keep their buffers for the next frame
  }

 private:
  std::deque<std::string> kept_;  // a deque: growing never moves the strings the views point at
  std::size_t kept_used_ = 0;
};

}  // namespace engine

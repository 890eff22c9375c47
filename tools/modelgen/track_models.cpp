#include <vector>

#include "catalogue.hpp"
#include "mesh_builder.hpp"
#include "palette.hpp"

namespace modelgen {
namespace {

namespace p = palette;

// The gate's opening matches its contact box: 2.6 wide, 3 tall, from the road up.
constexpr float k_gate_half_opening = 1.3f;
constexpr float k_gate_post = 0.2f;
constexpr float k_gate_bar_bottom = 3.1f;
constexpr float k_gate_top = 3.5f;
// Markers span the road and the swarm's wall formation.
constexpr float k_arch_half_width = 4.5f;
constexpr float k_arch_post = 0.3f;
constexpr float k_banner_bottom = 4.0f;
constexpr float k_banner_top = 4.8f;
constexpr int k_chequer_columns = 12;

engine::ModelData finish_model(const MeshBuilder& b, const char* name) { return {b.build(name), {}}; }

// White: the renderer tints frame and panel by the gate's kind.
engine::ModelData gate_frame() {
  MeshBuilder b;
  const float outer = k_gate_half_opening + k_gate_post;
  for (const float side : {-1.0f, 1.0f}) {
    const float inner_x = side * k_gate_half_opening;
    const float outer_x = side * outer;
    b.set_colour(p::white);
    b.box({std::min(inner_x, outer_x), 0.0f, -0.15f}, {std::max(inner_x, outer_x), k_gate_bar_bottom, 0.15f});
    b.set_colour(p::light_grey);
    b.box({std::min(inner_x, outer_x) - 0.05f, 0.0f, -0.22f}, {std::max(inner_x, outer_x) + 0.05f, 0.18f, 0.22f});
  }
  b.set_colour(p::white);
  b.box({-outer - 0.1f, k_gate_bar_bottom, -0.2f}, {outer + 0.1f, k_gate_top, 0.2f});
  return finish_model(b, "gate_frame");
}

engine::ModelData gate_panel() {
  MeshBuilder b;
  const float x = k_gate_half_opening;
  b.double_sided_quad({-x, 0.0f, 0.0f}, {-x, k_gate_bar_bottom, 0.0f}, {x, k_gate_bar_bottom, 0.0f}, {x, 0.0f, 0.0f});
  return finish_model(b, "gate_panel");
}

// Fills the podium's contact box (8 x 1 x 4) with a plinth's steps; white for the colour ramp.
engine::ModelData podium() {
  MeshBuilder b;
  b.set_colour(p::white);
  b.box({-4.0f, 0.0f, -2.0f}, {4.0f, 0.15f, 2.0f});
  b.set_colour(p::light_grey);
  b.box({-3.85f, 0.15f, -1.85f}, {3.85f, 0.82f, 1.85f});
  b.set_colour(p::white);
  b.box({-4.0f, 0.82f, -2.0f}, {4.0f, 1.0f, 2.0f});
  return finish_model(b, "podium");
}

// Two posts and a banner across the road.
void arch(MeshBuilder& b, Vec4 posts, Vec4 banner) {
  b.set_colour(posts);
  for (const float side : {-1.0f, 1.0f}) {
    const float x = side * k_arch_half_width;
    b.box({x - k_arch_post * 0.5f, 0.0f, -k_arch_post * 0.5f}, {x + k_arch_post * 0.5f, k_banner_top, k_arch_post * 0.5f});
  }
  b.set_colour(banner);
  b.box({-k_arch_half_width, k_banner_bottom, -0.12f}, {k_arch_half_width, k_banner_top, 0.12f});
}

// A band of squares in two colours, `rows` high, on the face toward -z at `z`.
void chequer(MeshBuilder& b, float bottom, float top, float z, int rows, Vec4 light, Vec4 dark) {
  const float width = 2.0f * k_arch_half_width / static_cast<float>(k_chequer_columns);
  const float height = (top - bottom) / static_cast<float>(rows);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < k_chequer_columns; ++column) {
      b.set_colour((row + column) % 2 == 0 ? light : dark);
      const float x = -k_arch_half_width + width * static_cast<float>(column);
      const float y = bottom + height * static_cast<float>(row);
      b.quad({x, y, z}, {x, y + height, z}, {x + width, y + height, z}, {x + width, y, z}, {0.0f, 0.0f, -1.0f});
    }
}

engine::ModelData check_point() {
  MeshBuilder b;
  arch(b, p::white, p::cyan);
  b.set_colour(p::yellow);
  b.box({-k_arch_half_width, k_banner_bottom + 0.3f, -0.14f}, {k_arch_half_width, k_banner_bottom + 0.5f, 0.14f});
  b.box({-k_arch_half_width, 0.0f, -0.3f}, {k_arch_half_width, 0.03f, 0.3f});
  return finish_model(b, "check_point");
}

engine::ModelData finish() {
  MeshBuilder b;
  arch(b, p::white, p::white);
  chequer(b, k_banner_bottom, k_banner_top, -0.13f, 2, p::white, p::black);
  b.set_placement(placed_along({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, -1.0f, 0.0f}, {0.0f, 0.02f, -0.4f}));
  chequer(b, 0.0f, 0.8f, 0.0f, 2, p::white, p::black);
  return finish_model(b, "finish");
}

// A gold disc with a raised rim, its faces toward -z and +z; spun about y.
engine::ModelData coin() {
  MeshBuilder b;
  b.lathe({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f},
          {{-0.03f, 0.0f, p::light_gold},
           {-0.03f, 0.36f, p::gold},
           {-0.06f, 0.4f, p::gold},
           {-0.06f, 0.5f, p::gold},
           {0.06f, 0.5f, p::gold},
           {0.06f, 0.4f, p::gold},
           {0.03f, 0.36f, p::light_gold},
           {0.03f, 0.0f, p::light_gold}},
          14);
  return finish_model(b, "coin");
}

// Lies on the ground; the shader fades it out from the middle by its uv.
engine::ModelData shadow_blob() {
  MeshBuilder b;
  b.set_colour(p::black);
  b.quad({-0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f}, {0.0f, 1.0f, 0.0f});
  return finish_model(b, "shadow_blob");
}

engine::ModelData box() {
  MeshBuilder b;
  b.box(Vec3(-0.5f), Vec3(0.5f));
  return finish_model(b, "box");
}

}  // namespace

std::vector<ModelEntry> track_models() {
  return {{"gate_frame", gate_frame}, {"gate_panel", gate_panel}, {"podium", podium},
          {"check_point", check_point}, {"finish", finish},       {"coin", coin},
          {"shadow_blob", shadow_blob}, {"box", box}};
}

}  // namespace modelgen

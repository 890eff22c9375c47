// skinshots ASSETS OUT: draws each arrow skin's full model offscreen, lying diagonally with the
// tip up and to the right, on a transparent background, and writes OUT/<skin index>.png. Drawn
// at four times the size and averaged down, so edges come out smooth.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/view/camera.hpp"
#include "engine/view/light.hpp"
#include "engine/view/mesh_renderer.hpp"
#include "engine/view/view_system.hpp"
#include "game/arrows/game_pool_item_type.hpp"
#include "game/look/look.hpp"
#include "platform/offscreen_gl.hpp"
#include "platform/png_file.hpp"
#include "render/gl_renderer.hpp"

namespace {

constexpr int k_picture_size = 256;
constexpr int k_supersample = 4;
constexpr float k_field_of_view = 12.0f;
// Of the picture's side, left free around the arrow.
constexpr float k_margin = 0.08f;
// Tip up and to the right, turned a little so the model reads as 3D.
constexpr engine::Vec3 k_pose{-45.0f, 0.0f, 0.0f};
constexpr engine::Vec3 k_turn{0.0f, 0.0f, -18.0f};
// From above and behind the camera, warm, with a cool fill: the side the camera sees is lit.
constexpr engine::Vec3 k_light_angles{35.0f, -115.0f, 0.0f};
constexpr engine::Vec3 k_light_colour{0.75f, 0.72f, 0.66f};
constexpr engine::Vec3 k_ambient{0.5f, 0.54f, 0.62f};

int fail(const std::string& message) {
  std::fprintf(stderr, "skinshots: %s\n", message.c_str());
  return 1;
}

// Rotates the arrow into its pose and moves its centre to the origin; returns the largest
// extent across the view (x, y) so the camera can back off far enough.
float pose(engine::GameObject& arrow, const engine::MeshData& mesh) {
  const engine::Quat q = engine::quat_from_euler(k_turn) * engine::quat_from_euler(k_pose);
  engine::Vec3 lo{1e9f}, hi{-1e9f};
  for (const engine::Vertex& v : mesh.vertices) {
    const engine::Vec3 p = q * v.position;
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  arrow.transform().set_rotation(q);
  arrow.transform().set_position(-(lo + hi) * 0.5f);
  return std::max(hi.x - lo.x, hi.y - lo.y);
}

engine::Sprite average_down(const std::vector<std::uint8_t>& big, int size, int factor) {
  engine::Sprite out;
  out.width = out.height = size;
  out.pixels.resize(static_cast<std::size_t>(size * size * 4));
  const int big_size = size * factor;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Colour weighted by coverage, so the transparent background does not darken the edges.
      float r = 0, g = 0, b = 0, a = 0;
      for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx) {
          const std::size_t i = static_cast<std::size_t>(((y * factor + dy) * big_size + x * factor + dx) * 4);
          const float alpha = big[i + 3] / 255.0f;
          r += big[i] * alpha;
          g += big[i + 1] * alpha;
          b += big[i + 2] * alpha;
          a += alpha;
        }
      const std::size_t o = static_cast<std::size_t>((y * size + x) * 4);
      const float n = static_cast<float>(factor * factor);
      out.pixels[o] = static_cast<std::uint8_t>(a > 0 ? std::lround(r / a) : 0);
      out.pixels[o + 1] = static_cast<std::uint8_t>(a > 0 ? std::lround(g / a) : 0);
      out.pixels[o + 2] = static_cast<std::uint8_t>(a > 0 ? std::lround(b / a) : 0);
      out.pixels[o + 3] = static_cast<std::uint8_t>(std::lround(255.0f * a / n));
    }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: skinshots ASSETS OUT");
  const std::filesystem::path assets = argv[1];
  const std::filesystem::path out = argv[2];
  const int big = k_picture_size * k_supersample;
  auto gl = platform::OffscreenGl::open(render::GlApi::desktop_330, big, big);
  if (!gl) return fail(gl.error());
  gl.value()->bind();
  auto renderer = render::GlRenderer::create(render::GlApi::desktop_330, assets / ZandrelSkyvane::k_font_file);
  if (!renderer) return fail(renderer.error());
  renderer.value()->set_clear_colour(engine::Vec4{0.0f});

  engine::World world;
  world.services().emplace<engine::Resources>(world, assets.string());
  world.view().set_target_size(big, big);
  world.view().set_extracting(true);
  engine::GameObject& sun = world.create_object("light");
  sun.transform().set_local_euler_angles(k_light_angles);
  auto& light = sun.add_component<engine::Light>();
  light.set_color(k_light_colour);
  light.set_ambient(k_ambient);
  engine::GameObject& eye = world.create_object("camera");
  auto& camera = eye.add_component<engine::Camera>();
  camera.set_field_of_view(k_field_of_view);
  camera.set_clears(false);
  engine::GameObject& arrow = world.create_object("arrow");

  for (int skin = 0; skin < ZandrelSkyvane::k_game_pool_item_count; ++skin) {
    const std::string_view model = ZandrelSkyvane::game_pool_item_model(static_cast<ZandrelSkyvane::GamePoolItemType>(skin));
    if (auto* old = arrow.get_component<engine::MeshRenderer>()) world.destroy_immediate(*old);
    engine::MeshRenderer& renderer_of_arrow = ZandrelSkyvane::add_model(arrow, model);
    const engine::MeshData* mesh = world.view().assets().meshes.get(renderer_of_arrow.mesh());
    if (!mesh) return fail("no mesh for " + std::string(model));
    const float extent = pose(arrow, *mesh);
    // Seen from +x looking back along -x: +z runs to the right, +y up.
    const float distance =
        extent * 0.5f / (1.0f - 2.0f * k_margin) / std::tan(glm::radians(k_field_of_view * 0.5f)) + extent;
    eye.transform().set_position({distance, 0.0f, 0.0f});
    eye.transform().look_at(engine::Vec3{0.0f});
    world.step(1);
    world.view().draw_with(*renderer.value());
    const engine::Sprite picture = average_down(gl.value()->read_pixels(), k_picture_size, k_supersample);
    const std::filesystem::path file = out / (std::to_string(skin) + ".png");
    if (auto written = platform::write_png(file, picture); !written) return fail(written.error());
  }
  gl.value()->bind();
  renderer.value().reset();
  std::printf("skinshots: %d pictures in %s\n", ZandrelSkyvane::k_game_pool_item_count, out.string().c_str());
  return 0;
}

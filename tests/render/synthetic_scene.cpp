/*
 * Makes the meshes, materials, camera and frame the render tests draw. Both meshes are put
 * together by add_face, which settles the winding, so their builders need only list corners in
 * order around a face. synthetic_scene first stores meshes and materials in its assets, then
 * places them in the frame by the ids it got back, and keeps the positions and rectangles it used
 * so a test can look there. to_pixel turns such a world position into a pixel, using the matrices
 * and viewport that road_camera filled in.
 */
#include "render/synthetic_scene.hpp"

#include <array>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

namespace render::testing {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// The view drops 4 over a run of 14, about 16 degrees down. Eye and target share x = 0, so world
// points with x = 0 land in the middle column.
constexpr Vec3 k_eye{0.0f, 5.0f, -8.0f};
constexpr Vec3 k_look_at{0.0f, 1.0f, 6.0f};

// Corners in order around the face; the winding is fixed up to clockwise seen from outside.
void add_face(engine::MeshData& mesh, const std::array<Vec3, 4>& corners, Vec3 normal) {
  // Taken before the corners are pushed, since the indices below count from the face's own first
  // vertex. Faces share no vertices, which lets each keep a flat normal.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const std::array<Vec2, 4> uvs{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
  for (std::size_t i = 0; i < 4; ++i) mesh.vertices.push_back({corners[i], normal, Vec4(1.0f), uvs[i]});
  // In a left-handed space a triangle whose cross product points along the normal is
  // clockwise to a viewer on that side.
  const bool clockwise = glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), normal) > 0.0f;
  // For flat_square the cross product of (2h, 0, 0) and (2h, 0, 2h) points down, against the
  // upward normal, so the second order is taken. Both orders split the face along the diagonal
  // from corner 0 to corner 2.
  const std::array<std::uint32_t, 6> order =
      clockwise ? std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3} : std::array<std::uint32_t, 6>{0, 2, 1, 0, 3, 2};
  for (std::uint32_t i : order) mesh.indices.push_back(first + i);
}

engine::Material coloured(Vec4 colour) {
  engine::Material m;
  m.color = colour;
  return m;
}

engine::MeshItem item(engine::MeshId mesh, engine::MaterialId material, const engine::Mat4& world) {
  return {mesh, material, world, Vec4(1.0f), 0};
}

}  // namespace

// Each face spans the two axes after its own, wrapping round: for the y faces u runs along z and v
// along x. Opposite faces list their corners the same way, so one of each pair gets its winding
// turned by add_face. The result has 24 vertices and 36 indices.
engine::MeshData unit_box() {
  engine::MeshData box{"box", {}, {}};
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n(0.0f);
      n[axis] = side;
      Vec3 u(0.0f);
      u[(axis + 1) % 3] = 0.5f;
      Vec3 v(0.0f);
      v[(axis + 2) % 3] = 0.5f;
      const Vec3 c = n * 0.5f;
      add_face(box, {c - u - v, c + u - v, c + u + v, c - u + v}, n);
    }
  }
  return box;
}

engine::MeshData flat_square(float size) {
  engine::MeshData square{"square", {}, {}};
  const float h = size * 0.5f;
  add_face(square, {Vec3{-h, 0, -h}, Vec3{h, 0, -h}, Vec3{h, 0, h}, Vec3{-h, 0, h}}, Vec3{0, 1, 0});
  return square;
}

engine::Material flat_red() {
  engine::Material red;
  red.color = {1.0f, 0.0f, 0.0f, 1.0f};
  red.shading = engine::Shading::unlit;
  red.fog = false;
  return red;
}

// The 60 degrees are vertical and the width follows from the aspect ratio, so height must not be
// zero. Depth runs from 0 at the near plane to 1 at the far one.
engine::CameraView road_camera(int width, int height) {
  engine::CameraView camera;
  camera.view = glm::lookAtLH(k_eye, k_look_at, Vec3{0, 1, 0});
  camera.projection =
      glm::perspectiveLH_ZO(glm::radians(60.0f), static_cast<float>(width) / static_cast<float>(height), 0.1f, 200.0f);
  camera.position = k_eye;
  camera.viewport = {0, 0, width, height};
  return camera;
}

// Only meaningful for points ahead of the camera, as clip.w is the depth: zero cannot be divided
// by and a negative one mirrors the point. Y is flipped because it grows upward in ndc and
// downward in pixels. In a 100 x 200 viewport at 0, 0, ndc (0, 0.5) lands at (50, 50).
Vec2 to_pixel(const engine::CameraView& camera, Vec3 world) {
  const Vec4 clip = camera.projection * camera.view * Vec4(world, 1.0f);
  const Vec2 ndc = Vec2(clip) / clip.w;
  const auto& v = camera.viewport;
  return {static_cast<float>(v.x) + (ndc.x * 0.5f + 0.5f) * static_cast<float>(v.width),
          static_cast<float>(v.y) + (0.5f - ndc.y * 0.5f) * static_cast<float>(v.height)};
}

SyntheticScene synthetic_scene(int width, int height) {
  SyntheticScene s;
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  s.frame.target = {0, 0, width, height};
  s.frame.cameras.push_back(road_camera(width, height));

  const engine::MeshId box = s.assets.meshes.add(unit_box());
  const engine::MeshId square = s.assets.meshes.add(flat_square(1.0f));
  const engine::MaterialId red = s.assets.materials.add(coloured(k_box_colour));
  const engine::MaterialId road = s.assets.materials.add(coloured({0.6f, 0.62f, 0.68f, 1.0f}));
  engine::Material blob = coloured({0.05f, 0.08f, 0.2f, 0.55f});
  blob.shading = engine::Shading::shadow;
  const engine::MaterialId shadow = s.assets.materials.add(blob);

  // The unit square becomes a road from x = -3.5 to 3.5 and z = -10 to 50, starting behind the eye
  // at z = -8.
  s.frame.meshes.push_back(item(square, road, glm::scale(glm::translate(engine::Mat4(1.0f), {0, 0, 20}), {7, 1, 60})));
  s.box_centre = {0.0f, 0.5f, 6.0f};
  for (int i = 0; i < k_box_count; ++i) {
    // With five boxes the offsets are -2.8, -1.4, 0, 1.4 and 2.8, leaving gaps of 0.4. The integer
    // halving puts a box exactly on box_centre only while the count is odd.
    const Vec3 at = s.box_centre + Vec3{static_cast<float>(i - k_box_count / 2) * 1.4f, 0.0f, 0.0f};
    s.frame.meshes.push_back(item(box, red, glm::translate(engine::Mat4(1.0f), at)));
  }
  // Raised 0.02 above the road so that the two surfaces do not fight over the same depth.
  s.shadow_centre = {0.0f, 0.02f, 1.5f};
  s.shadow_radius = 1.2f;
  s.frame.meshes.push_back(item(square, shadow,
                                glm::scale(glm::translate(engine::Mat4(1.0f), s.shadow_centre),
                                           Vec3(s.shadow_radius * 2.0f, 1.0f, s.shadow_radius * 2.0f))));

  s.label_centre = {0.0f, 3.0f, 8.0f};
  // Static storage keeps the characters alive after the function returns, whatever the item holds
  // on to.
  static constexpr std::string_view k_label = "+5";
  engine::TextItem label;
  label.text = k_label;
  label.world = glm::translate(engine::Mat4(1.0f), s.label_centre);
  label.size = 2.0f;
  label.outline_color = {0.1f, 0.15f, 0.3f, 1.0f};
  label.outline = 0.08f;
  s.frame.texts.push_back(label);

  s.particle_centre = {2.6f, 3.2f, 5.0f};
  for (int i = 0; i < 4; ++i) {
    // Each quad is 0.9 across and moves 0.45 to the right, so neighbours overlap. particle_centre
    // is the centre of the first quad, not of the whole burst.
    const float spread = static_cast<float>(i) * 0.45f;
    s.frame.particle_quads.push_back({s.particle_centre + Vec3{spread, spread * 0.5f, 0.0f}, 0.9f, k_particle_colour});
  }
  // Comes after the loop because the batch is made from the quads in place by then.
  s.frame.particles.push_back({s.frame.particle_quads, {}, false, 0});

  // For a 100 x 200 target the bar covers rows 164 to 180 at full width, and the clip cuts it at x
  // = 50.
  s.bar = {0.0f, 0.82f * h, w, 0.08f * h};
  s.bar_clip = {0.0f, 0.0f, 0.5f * w, h};
  engine::UiItem bar;
  bar.quad.corners = {Vec2{s.bar.x, s.bar.y}, Vec2{s.bar.x + s.bar.width, s.bar.y}, s.bar.max(),
                      Vec2{s.bar.x, s.bar.y + s.bar.height}};
  bar.quad.color = k_bar_colour;
  bar.clipped = true;
  bar.clip = s.bar_clip;
  s.frame.ui.push_back(bar);

  static constexpr std::string_view k_title = "42";
  s.title = {0.0f, 0.04f * h, w, 0.1f * h};
  engine::UiItem title;
  title.kind = engine::UiItem::Kind::text;
  title.text.text = k_title;
  title.text.rect = s.title;
  title.text.font_size = 0.09f * h;
  title.text.color = {0.12f, 0.16f, 0.32f, 1.0f};
  s.frame.ui.push_back(title);
  return s;
}

}  // namespace render::testing

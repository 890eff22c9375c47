/*
 * Draws one map from above by building it with the game's own templates and rendering that world
 * off screen. The map file is also loaded on its own: it supplies the numbers for the labels,
 * while the instantiated objects supply the places. Gates, enemies and podiums are matched to
 * their objects by index or by name, and one that is not found goes without its label. The extent
 * of the track, podiums and destination then sets both the camera and the picture size, so the GL
 * context can be opened only after the world is built.
 */
#include "overview.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/sprite.hpp"
#include "engine/view/camera.hpp"
#include "engine/view/light.hpp"
#include "engine/view/text_mesh.hpp"
#include "engine/view/view_system.hpp"
#include "game/build/map_template.hpp"
#include "game/look/look.hpp"
#include "game/track/map_file.hpp"
#include "game/track/podium.hpp"
#include "platform/offscreen_gl.hpp"
#include "platform/png_file.hpp"
#include "render/gl_renderer.hpp"

namespace overview {
namespace {

using engine::Vec3;
using engine::Vec4;
using ZandrelSkyvane::MapFile;

constexpr float k_pixels_per_unit = 5.0f;
// Caps the picture's height in pixels: at five pixels a unit it takes effect once the z extent
// passes 1638.4 units.
constexpr int k_largest_side = 8192;
constexpr float k_margin = 14.0f;  // units around everything drawn
constexpr float k_camera_height = 3000.0f;
constexpr float k_gate_label = 3.0f;
constexpr float k_podium_label = 3.2f;
constexpr float k_hp_label = 2.6f;
// A pair's labels run outward from the pair's middle, so neighbours never overlap.
constexpr float k_label_inset = 0.6f;
constexpr float k_label_height = 6.0f;
constexpr float k_label_outline = 0.22f;
constexpr float k_podium_hp_offset = 9.0f;
constexpr Vec4 k_hp_colour{1.0f, 0.45f, 0.4f, 1.0f};
// The gates' two families, as their panels show them in the game.
constexpr Vec4 k_gaining_colour{0.6f, 1.0f, 0.8f, 1.0f};
constexpr Vec4 k_losing_colour{1.0f, 0.72f, 0.5f, 1.0f};
// Templates are registered for this many maps, whichever one is drawn.
constexpr int k_maps = 50;

// Starts inside out, so the first point added sets both ends of each range. Height is ignored, as
// the view is from above.
struct Bounds {
  float min_x = std::numeric_limits<float>::max(), max_x = -std::numeric_limits<float>::max();
  float min_z = std::numeric_limits<float>::max(), max_z = -std::numeric_limits<float>::max();
  void add(Vec3 p) {
    min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
    min_z = std::min(min_z, p.z), max_z = std::max(max_z, p.z);
  }
};

// Hangs a new label under the parent, with its position local to it. The returned reference lets
// callers change the alignment, as the podium labels do.
engine::TextMesh& label_on(engine::World& world, engine::Transform& parent, const std::string& text, Vec3 local,
                           float size, Vec4 colour) {
  engine::GameObject& object = world.create_object("OverviewLabel", &parent);
  object.transform().set_local_position(local);
  auto& label = object.add_component<engine::TextMesh>();
  label.set_text(text);
  label.set_size(size);
  label.set_color(colour);
  label.set_billboard(true);
  return label;
}

// The game's labels face a swarm flying behind them; from above they must face the camera.
void dress_gates(const MapFile& map, engine::GameObject& root) {
  engine::Transform* gates = root.transform().find("Gates");
  // Counts gates across all rows, because the children of Gates are one flat list in file order:
  // with rows of 2, 1 and 2 gates, the third row starts at child 3. It advances in the loop
  // header, so a gate skipped by continue still uses up its index.
  int k = 0;
  for (const ZandrelSkyvane::MapGateRow& row : map.gate_rows)
    for (std::size_t j = 0; j < row.gates.size(); ++j, ++k) {
      engine::Transform* tips = gates ? gates->child(k).find("son/tips") : nullptr;
      auto* label = tips ? tips->game_object().get_component<engine::TextMesh>() : nullptr;
      if (!label) continue;
      label->set_billboard(true);
      label->set_size(k_gate_label);
      label->set_outline(k_label_outline);
      const auto type = row.gates[j].type;
      const bool gains = type == ZandrelSkyvane::PortalIncreaseType::Increase || type == ZandrelSkyvane::PortalIncreaseType::Multiply;
      label->set_color(gains ? k_gaining_colour : k_losing_colour);
      // Over the frame's top bar, which would hide it from above.
      Vec3 place{0.0f, k_label_height, 0.0f};
      // The first gate's text ends 0.6 past its anchor and runs left; the second's begins 0.6
      // before its own and runs right. A lone gate keeps its alignment and stays centred on its
      // anchor in x.
      if (row.gates.size() == 2) {
        const bool left = j == 0;
        label->set_alignment(left ? engine::Alignment::middle_right : engine::Alignment::middle_left);
        place.x = left ? k_label_inset : -k_label_inset;
      }
      tips->set_local_position(place);
    }
}

void dress_enemies(engine::World& world, const MapFile& map, engine::GameObject& root) {
  engine::Transform* enemies = root.transform().find("Enemies");
  // Enemies pair with children by index, so both must be in file order. The loop stops at the
  // shorter of the two and does not run at all without an Enemies object.
  for (std::size_t i = 0; enemies && i < map.enemies.size() && static_cast<int>(i) < enemies->child_count(); ++i)
    label_on(world, enemies->child(static_cast<int>(i)), "hp " + std::to_string(map.enemies[i].def.hp), {0.0f, k_label_height, 0.0f},
             k_hp_label, k_hp_colour);
}

void dress_podiums(engine::World& world, const MapFile& map, engine::GameObject& root) {
  for (std::size_t i = 0; i < map.podiums.size(); ++i) {
    engine::Transform* podium = root.transform().find("Podiums/Podium (" + std::to_string(i) + ")");
    if (!podium) continue;
    // Its own labels stand on its faces, seen edge-on from above: one beside it serves instead.
    for (engine::TextMesh* label : podium->game_object().get_components_in_children<engine::TextMesh>())
      label->game_object().set_active(false);
    // Must come after the loop above: these labels are children of the podium too, and would be
    // switched off with the rest. The multiplier goes on one side and the hit points on the other,
    // each aligned to run away from the podium.
    label_on(world, *podium, ZandrelSkyvane::podium_label(map.podiums[i].magnification),
             {-k_podium_hp_offset, 1.0f, 0.0f}, k_podium_label, Vec4(1.0f))
        .set_alignment(engine::Alignment::middle_right);
    // One figure for the whole podium: two enemies of 12 show as 24.
    std::int32_t hp = 0;
    for (const ZandrelSkyvane::EnemyDef& e : map.podiums[i].enemies) hp += e.hp;
    label_on(world, *podium, std::to_string(hp), {k_podium_hp_offset, 1.0f, 0.0f}, k_hp_label, k_hp_colour)
        .set_alignment(engine::Alignment::middle_left);
  }
}

// Podiums and destination are added by world position besides the road's points, so the picture
// takes them in wherever they stand. Gates and enemies are not measured; the margin has to cover
// what sticks out beside the track. At full scale it is 14 * 5 = 70 pixels on each side.
Bounds bounds_of(const MapFile& map, engine::GameObject& root) {
  Bounds b;
  const ZandrelSkyvane::TrackLine track = ZandrelSkyvane::track_line_of(map.road);
  for (Vec3 p : track.points()) b.add(p);
  for (std::size_t i = 0; i < map.podiums.size(); ++i)
    if (engine::Transform* podium = root.transform().find("Podiums/Podium (" + std::to_string(i) + ")"))
      b.add(podium->position());
  if (engine::Transform* destination = root.transform().find("Destination")) b.add(destination->position());
  b.min_x -= k_margin, b.max_x += k_margin, b.min_z -= k_margin, b.max_z += k_margin;
  return b;
}

// Straight down, +z up the picture; so far away and so narrow that the view is as flat as a plan.
void add_camera(engine::World& world, const Bounds& b) {
  engine::GameObject& object = world.create_object("OverviewCamera");
  // Centred on the bounds, since the field of view opens equally to both sides.
  object.transform().set_position({(b.min_x + b.max_x) * 0.5f, k_camera_height, (b.min_z + b.max_z) * 0.5f});
  object.transform().set_euler_angles({90.0f, 0.0f, 0.0f});
  auto& camera = object.add_component<engine::Camera>();
  const float half_height = (b.max_z - b.min_z) * 0.5f;
  // The angle that just spans the z extent at ground level, in degrees: for 800 units it is 2 *
  // atan(400 / 3000), about 15.2.
  camera.set_field_of_view(2.0f * std::atan(half_height / k_camera_height) * 180.0f / 3.14159265f);
  // Keeps heights from -100 to 100; anything taller or deeper is clipped. A narrow range also
  // leaves more depth precision at this distance.
  camera.set_clip_planes(k_camera_height - 100.0f, k_camera_height + 100.0f);
  engine::Sky sky = camera.sky();
  // Fog distances grow with the camera height; otherwise a camera this far away could see the
  // whole map fogged over.
  sky.fog_start = 10.0f * k_camera_height;
  sky.fog_end = 20.0f * k_camera_height;
  camera.set_sky(sky);
  engine::GameObject& light = world.create_object("OverviewLight");
  light.transform().set_euler_angles({70.0f, 30.0f, 0.0f});
  light.add_component<engine::Light>();
}

}  // namespace

engine::Result<void> write_overview(const std::filesystem::path& assets, std::int32_t n, const std::filesystem::path& png) {
  const std::filesystem::path file = assets / "maps" / ("map_" + std::to_string(n) + ".json");
  engine::Result<MapFile> map = ZandrelSkyvane::load_map_file(file);
  if (!map) return engine::Error{map.error()};

  engine::World world;
  auto& resources = world.services().emplace<engine::Resources>(world, assets.string());
  ZandrelSkyvane::register_map_templates(resources, k_maps);
  engine::Result<engine::GameObject&> root = resources.instantiate(ZandrelSkyvane::map_template_path(n));
  if (!root) return engine::Error{root.error()};
  // Run before the dressing, so that nothing the objects set in this first step can overwrite the
  // labels' new settings.
  world.step(1);
  dress_gates(*map, *root);
  dress_enemies(world, *map, *root);
  dress_podiums(world, *map, *root);
  const Bounds b = bounds_of(*map, *root);
  add_camera(world, b);

  // One scale serves both axes, so the map is not stretched. A depth of 800 units gets the full 5
  // pixels a unit; one of 2000 gets 8192 / 2000 = 4.096.
  const float scale = std::min(k_pixels_per_unit, static_cast<float>(k_largest_side) / (b.max_z - b.min_z));
  const int width = static_cast<int>(std::ceil((b.max_x - b.min_x) * scale));
  const int height = static_cast<int>(std::ceil((b.max_z - b.min_z) * scale));
  auto gl = platform::OffscreenGl::open(render::GlApi::desktop_330, width, height);
  if (!gl) return engine::Error{"cannot draw " + png.string() + ": " + gl.error()};
  // The context must be current before the renderer is created, as that makes GL objects in it.
  gl.value()->bind();
  auto renderer = render::GlRenderer::create(render::GlApi::desktop_330, assets / ZandrelSkyvane::k_font_file);
  if (!renderer) return engine::Error{"cannot draw " + png.string() + ": " + renderer.error()};
  world.view().set_target_size(width, height);
  // Switched on before the second step, which prepares the view that draw_with then renders, with
  // the labels and camera in place.
  world.view().set_extracting(true);
  world.step(1);
  world.view().draw_with(*renderer.value());
  engine::Sprite picture;
  picture.width = width;
  picture.height = height;
  picture.pixels = gl.value()->read_pixels();
  renderer.value().reset();  // its GL objects go while the context is still there
  return platform::write_png(png, picture);
}

}  // namespace overview

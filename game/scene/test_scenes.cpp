/*
 * Registers the two test scenes by name and holds the setup they share: sun and camera, a canvas,
 * and a row of buttons along the bottom. A scene's builder calls add_canvas first and passes the
 * transform it returns to every add_button call.
 */
#include "game/scene/test_scenes.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/view/camera.hpp"
#include "game/look/look.hpp"
#include "game/track/test_scene_parts.hpp"
#include "game/ui/ui_layout.hpp"
#include "game/ui/ui_pictures.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr float k_camera_field_of_view = 60.0f;
constexpr ui_layout::Look k_button{ui_pictures::k_button, {1.0f, 0.72f, 0.16f, 1.0f}};
constexpr engine::Vec4 k_label_colour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Vec2 k_button_size{420.0f, 150.0f};
constexpr float k_button_gap = 60.0f;
constexpr float k_button_lift = 140.0f;
constexpr int k_label_font_size = 64;

}  // namespace

void register_test_scenes(engine::World& world) {
  world.register_scene(k_waypoint_scene_name, build_waypoint_scene);
  world.register_scene(k_temp_scene_name, build_temp_scene);
}

namespace test_scene {

void add_stage(engine::World& world, engine::Vec3 position, engine::Vec3 looks_at) {
  add_sun(world);
  engine::GameObject& camera = world.create_object("Main Camera");
  // The position comes first because look_at aims from where the camera stands at that moment.
  camera.transform().set_position(position);
  camera.transform().look_at(looks_at);
  camera.add_component<engine::Camera>().set_field_of_view(k_camera_field_of_view);
}

engine::Transform& add_canvas(engine::World& world) {
  engine::GameObject& canvas = world.create_object("Canvas");
  canvas.add_component<engine::Canvas>();
  ui_layout::stretch(canvas);
  return canvas.transform();
}

void add_button(engine::World& world, engine::Transform& canvas, const std::string& name, const std::string& label,
                int slot, int slots, std::function<void()> on_click) {
  const float pitch = k_button_size.x + k_button_gap;
  // Centres the row of buttons for any number of slots, with slot counted from 0. The pitch is 420
  // + 60 = 480, so two slots sit at x = -240 and 240, and a single one at 0. Buttons of one row
  // must all pass the same slots value, or they overlap.
  const float x = (static_cast<float>(slot) - static_cast<float>(slots - 1) / 2.0f) * pitch;
  engine::GameObject& button = ui_layout::button_child(world, name, canvas, ui_layout::k_bottom_center,
                                                       {x, k_button_lift}, k_button_size, k_button, std::move(on_click));
  ui_layout::fill_label(world, button.transform(), label, k_label_font_size, k_label_colour);
}

}  // namespace test_scene
}  // namespace ZandrelSkyvane

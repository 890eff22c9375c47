/*
 * Gives game objects their visible parts: models, blob shadows, labels, the sun and the sky.
 * add_model is the centre of it, joining a mesh found by name in the world's view to a material
 * from look_material, and add_shadow builds on it with a child object. Materials are shared
 * through a LookMaterials service held by each world, so what differs between objects, such as the
 * tint, is set on the renderer.
 */
#include "game/look/look.hpp"

#include <array>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/view/light.hpp"
#include "engine/view/mesh_renderer.hpp"
#include "engine/view/text_mesh.hpp"
#include "engine/view/view_system.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_shadow_model = "shadow_blob";
constexpr const char* k_far_suffix = "_far";
constexpr const char* k_tiny_suffix = "_tiny";
constexpr const char* k_shadow_name = "shadow";
// Above the road's top so the blob never fights it for depth.
constexpr float k_shadow_lift = 0.03f;
// Thin, so a shadow drawn as the stand-in box still lies flat.
constexpr float k_shadow_thickness = 0.02f;
constexpr engine::Vec4 k_label_outline{0.08f, 0.1f, 0.2f, 1.0f};
constexpr float k_label_outline_width = 0.1f;
// The HUD counters' picture, darker, so white digits read over a white gate or a pale sky.
constexpr const char* k_kept_label_backing = "pill";
constexpr engine::Vec4 k_kept_label_backing_colour{0.06f, 0.08f, 0.18f, 0.55f};
// A cool ambient keeps the shaded sides coloured.
constexpr engine::Vec3 k_sun_angles{50.0f, 20.0f, 0.0f};
constexpr engine::Vec3 k_sun_colour{0.78f, 0.74f, 0.66f};
constexpr engine::Vec3 k_sky_ambient{0.42f, 0.47f, 0.58f};

// Far enough below the road that the sea reads as the world under it, not a floor beside it.
constexpr float k_sea_level = -28.0f;
constexpr engine::Vec3 k_sea_colour{0.1f, 0.5f, 0.74f};
constexpr float k_sea_haze = 380.0f;
constexpr engine::Vec3 k_land_colour{0.3f, 0.6f, 0.5f};
// About 3.5 degrees: low islands far off.
constexpr float k_land_height = 0.06f;

struct LookMaterials {
  // Indexed by the LookMaterial value, so the size must match the number of enumerators: a fifth
  // kind without a fifth place would index past the end.
  std::array<engine::MaterialId, 4> ids{};
};

// Starts from the engine's default material and changes only what a kind needs; solid is that
// default untouched.
engine::Material material_of(LookMaterial kind) {
  engine::Material m;
  switch (kind) {
    case LookMaterial::glass:
      m.transparent = true;
      m.double_sided = true;
      break;
    case LookMaterial::shadow:
      m.shading = engine::Shading::shadow;
      // The shadow's colour and opacity sit in the material, so add_shadow passes no tint.
      m.color = {0.0f, 0.05f, 0.2f, 0.35f};
      m.transparent = true;
      m.near_fade = false;  // on the ground, like the road under it
      break;
    case LookMaterial::ground:
      m.near_fade = false;
      break;
    case LookMaterial::solid:
      break;
  }
  return m;
}

}  // namespace

engine::MaterialId look_material(engine::World& world, LookMaterial material) {
  auto& materials = world.services().find_or_emplace<LookMaterials>();
  engine::MaterialId& id = materials.ids[static_cast<std::size_t>(material)];
  // Tests the stored id against the assets instead of keeping a flag: an id that finds no material
  // gets a new one, written back through the reference for the next caller.
  if (!world.view().assets().materials.get(id)) id = world.view().assets().materials.add(material_of(material));
  return id;
}

engine::MeshRenderer& add_model(engine::GameObject& object, std::string_view model, LookMaterial material,
                                engine::Vec4 tint) {
  engine::World& world = object.world();
  auto& renderer =
      object.add_component<engine::MeshRenderer>(world.view().model(model), look_material(world, material));
  // Tinting the renderer leaves the shared material alone, so recolouring one object does not
  // touch the others.
  renderer.set_tint(tint);
  return renderer;
}

std::string far_model(std::string_view model) { return std::string(model) + k_far_suffix; }
std::string tiny_model(std::string_view model) { return std::string(model) + k_tiny_suffix; }

void set_far_stand_in(engine::World& world, std::string_view model, std::string_view stand_in, float below_px) {
  engine::ViewSystem& view = world.view();
  // Both names are resolved through view.model, as in add_model, so the entry is keyed by the same
  // id the renderers were given.
  view.assets().far_stand_ins.set(view.model(model), {view.model(stand_in), below_px});
}

engine::GameObject& add_shadow(engine::GameObject& object, float diameter) {
  engine::GameObject& shadow = object.world().create_object(k_shadow_name, &object.transform());
  shadow.transform().set_local_position({0.0f, k_shadow_lift, 0.0f});
  // The diameter goes in as the x and z scale, so it is exact only for a blob modelled one unit
  // across under an unscaled parent.
  shadow.transform().set_local_scale({diameter, k_shadow_thickness, diameter});
  add_model(shadow, k_shadow_model, LookMaterial::shadow);
  return shadow;
}

engine::Sky world_sky() {
  return {.sea = true,
          .sea_level = k_sea_level,
          .sea_colour = k_sea_colour,
          .sea_haze = k_sea_haze,
          .land_colour = k_land_colour,
          .land_height = k_land_height};
}

engine::GameObject& add_sun(engine::World& world) {
  engine::GameObject& sun = world.create_object("Directional Light");
  sun.transform().set_local_euler_angles(k_sun_angles);
  auto& light = sun.add_component<engine::Light>();
  light.set_color(k_sun_colour);
  light.set_ambient(k_sky_ambient);
  return sun;
}

// Worked out from the same angles add_sun gives the light, so the two agree, and it needs neither
// a world nor a light.
engine::Vec3 sun_direction() { return engine::rotate(engine::quat_from_euler(k_sun_angles), engine::k_forward); }

engine::TextMesh& add_label(engine::GameObject& object, float size) {
  auto& label = object.add_component<engine::TextMesh>();
  label.set_size(size);
  label.set_outline_color(k_label_outline);
  label.set_outline(k_label_outline_width);
  return label;
}

engine::TextMesh& add_kept_label(engine::GameObject& object, float size) {
  // Built on add_label, so both kinds share one outline; the text itself is left to the caller.
  engine::TextMesh& label = add_label(object, size);
  label.keep_readable({k_kept_label_backing, k_kept_label_backing_colour});
  return label;
}

// Soldier leaves the switch for the final return, which also catches a value outside the enum.
// With no default case, compilers can warn when a new kind is not handled. The views point at
// string literals, so they stay valid.
std::string_view enemy_model_name(EnemyKind kind) {
  switch (kind) {
    case EnemyKind::Sergeant:
      return "enemy_sergeant";
    case EnemyKind::Lieutenants:
      return "enemy_lieutenant";
    case EnemyKind::Soldier:
      break;
  }
  return "enemy_soldier";
}

}  // namespace ZandrelSkyvane

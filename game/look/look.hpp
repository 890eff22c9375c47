#pragma once
// What the game's objects look like: the few materials every model shares in one world, and
// the makers that give an object its model, a blob shadow or a world label. Models are looked up
// by name in <assets>/models and drawn with their vertex colours; a tint recolours a neutral one.
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/view/asset_id.hpp"
#include "engine/view/render_frame.hpp"
#include "game/track/enemy_def.hpp"

namespace engine {
class GameObject;
class MeshRenderer;
class TextMesh;
class World;
}  // namespace engine

namespace ZandrelSkyvane {

// The one typeface of every label, below the assets folder: the renderer is handed it.
inline constexpr const char* k_font_file = "fonts/Comfortaa-Bold.ttf";

enum class LookMaterial {
  solid,   // lit, opaque
  glass,   // lit, translucent and double-sided: gate panels
  shadow,  // a soft dark blob
  ground,  // lit, opaque, never faded near the lens: the road
};

// The model of an enemy of the kind.
std::string_view enemy_model_name(EnemyKind kind);

// Made in the world's render assets on first use, then shared.
engine::MaterialId look_material(engine::World& world, LookMaterial material);

engine::MeshRenderer& add_model(engine::GameObject& object, std::string_view model,
                                LookMaterial material = LookMaterial::solid, engine::Vec4 tint = engine::Vec4(1.0f));
// `<model>_far`: the model's cheaper stand-in of the same look.
std::string far_model(std::string_view model);
// `<model>_tiny`: cheaper again, for a figure a few pixels tall.
std::string tiny_model(std::string_view model);
// Every renderer of `model` draws `stand_in` instead where the model's bounds show a radius of
// fewer than `below_px` pixels.
void set_far_stand_in(engine::World& world, std::string_view model, std::string_view stand_in, float below_px);
// A child "shadow" lying just above the object's ground plane, `diameter` across.
engine::GameObject& add_shadow(engine::GameObject& object, float diameter);
// The sky every camera of the game's world shows: a sea far below the road and a ridge of
// islands on its horizon.
engine::Sky world_sky();
// The scene's one light: warm, from above and in front of what faces the swarm.
engine::GameObject& add_sun(engine::World& world);
// The way its light travels, for what must fall in with it before the scene has it.
engine::Vec3 sun_direction();
// White with a dark outline, readable over sky and road alike; `size` is the line height.
engine::TextMesh& add_label(engine::GameObject& object, float size);
// A label that stays readable over everything in the world (the swarm's count): a world label
// the view draws on a dark pill, kept on screen and clear of the other labels.
engine::TextMesh& add_kept_label(engine::GameObject& object, float size);

}  // namespace ZandrelSkyvane

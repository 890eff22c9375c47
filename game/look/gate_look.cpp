#include "game/look/gate_look.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/tween_system.hpp"
#include "engine/core/world.hpp"
#include "engine/view/mesh_renderer.hpp"
#include "game/look/look.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_frame_model = "gate_frame";
constexpr const char* k_panel_model = "gate_panel";
constexpr const char* k_panel_name = "panel";
constexpr float k_panel_alpha = 0.5f;
constexpr float k_taken_alpha = 0.12f;
constexpr float k_fade_seconds = 0.25f;
// Gone below the road before the follow camera, 5.45 behind the swarm, reaches the gate: a pair's
// inner posts stand either side of the track's middle, where the camera flies.
constexpr float k_sink_depth = 4.5f;
constexpr float k_sink_seconds = 0.4f;
// The follow camera rides 3.2 above the road: stretched this much, the frame's top bar (3.1 to
// 3.5 as modelled) passes over it instead of filling the screen as the camera goes through.
constexpr engine::Vec3 k_look_scale{1.0f, 1.25f, 1.0f};

}  // namespace

engine::Vec4 gate_panel_tint(PortalIncreaseType type) {
  switch (type) {
    case PortalIncreaseType::Reduce:
      return {1.0f, 0.28f, 0.25f, k_panel_alpha};
    case PortalIncreaseType::Multiply:
      return {0.2f, 0.85f, 0.5f, k_panel_alpha};
    case PortalIncreaseType::Division:
      return {1.0f, 0.55f, 0.15f, k_panel_alpha};
    case PortalIncreaseType::Increase:
      break;
  }
  return {0.2f, 0.6f, 1.0f, k_panel_alpha};
}

void add_gate_look(engine::GameObject& moving_part, PortalIncreaseType type) {
  engine::World& world = moving_part.world();
  engine::GameObject& frame = world.create_object("frame", &moving_part.transform());
  engine::GameObject& panel = world.create_object(k_panel_name, &moving_part.transform());
  for (engine::GameObject* part : {&frame, &panel}) part->transform().set_local_scale(k_look_scale);
  add_model(frame, k_frame_model);
  add_model(panel, k_panel_model, LookMaterial::glass, gate_panel_tint(type));
}

void clear_taken_gate(engine::Transform& moving_part) {
  engine::Transform* panel = moving_part.find(k_panel_name);
  auto* renderer = panel ? panel->game_object().get_component<engine::MeshRenderer>() : nullptr;
  if (!renderer) return;
  const engine::Ref<engine::MeshRenderer> target = *renderer;
  const engine::Vec4 tint = renderer->tint();
  engine::TweenSystem& tweens = renderer->world().tweens();
  tweens.value(panel->game_object(), tint.w, k_taken_alpha, k_fade_seconds, [target, tint](float a) {
    if (target) target->set_tint({tint.x, tint.y, tint.z, a});
  });
  tweens.move_local_y(moving_part.game_object(), moving_part.local_position().y - k_sink_depth, k_sink_seconds);
}

}  // namespace ZandrelSkyvane

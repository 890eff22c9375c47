#include "game/look/gate_look.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/look/look.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_frame_model = "gate_frame";
constexpr const char* k_panel_model = "gate_panel";
constexpr float k_panel_alpha = 0.5f;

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
  add_model(world.create_object("frame", &moving_part.transform()), k_frame_model);
  add_model(world.create_object("panel", &moving_part.transform()), k_panel_model, LookMaterial::glass,
            gate_panel_tint(type));
}

}  // namespace ZandrelSkyvane

#pragma once
// A gate's frame and its translucent panel, on the gate's moving part so both slide with it.
// The panel's colour tells the kind at a glance: blue and green gates give arrows, red and
// orange ones take them. A taken gate fades its panel and sinks out of the way.
#include "engine/core/math.hpp"
#include "game/track/portal_increase_type.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ZandrelSkyvane {

engine::Vec4 gate_panel_tint(PortalIncreaseType type);
void add_gate_look(engine::GameObject& moving_part, PortalIncreaseType type);
// Eases the panel almost clear and sinks the moving part below the road; a gate without a
// panel is left as it is.
void clear_taken_gate(engine::Transform& moving_part);

}  // namespace ZandrelSkyvane

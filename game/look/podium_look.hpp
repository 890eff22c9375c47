#pragma once
// The podium row's colour ramp: a rainbow from the first step (X1.0, red) to the last (X5.0,
// violet), so the row reads as rising rewards.
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace ZandrelSkyvane {

// `step` counts 1..steps; anything outside takes the nearer end.
engine::Vec4 podium_colour(std::int32_t step, std::int32_t steps);
// The colour of the podium that carries this multiplier.
engine::Vec4 podium_colour_of(float magnification);
// The podium model on the podium's "model" child, coloured for its multiplier.
void add_podium_look(engine::GameObject& model, float magnification);

}  // namespace ZandrelSkyvane

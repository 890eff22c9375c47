/*
 * Colours a podium by its magnification: podium_count turns the magnification into a step, and
 * podium_colour places that step on a ramp of six stops.
 */
#include "game/look/podium_look.hpp"

#include <algorithm>
#include <array>
#include <glm/common.hpp>

#include "engine/core/game_object.hpp"
#include "game/look/look.hpp"
#include "game/track/podium.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_podium_model = "podium";
constexpr std::int32_t k_podium_steps = 21;
// Evenly spaced stops of the ramp; the steps between blend the two stops beside them.
constexpr std::array<engine::Vec3, 6> k_stops = {{
    {0.96f, 0.3f, 0.3f},    // red
    {0.98f, 0.6f, 0.22f},   // orange
    {0.98f, 0.86f, 0.25f},  // yellow
    {0.36f, 0.85f, 0.42f},  // green
    {0.27f, 0.62f, 0.98f},  // blue
    {0.66f, 0.42f, 0.96f},  // violet
}};

}  // namespace

// Steps count from 1 and are clamped into range; a ramp of one step or fewer is all red, which
// avoids dividing by zero. Step 11 of 21 gives f = 0.5 and at = 2.5, halfway between yellow and
// green.
engine::Vec4 podium_colour(std::int32_t step, std::int32_t steps) {
  const float f = steps > 1 ? static_cast<float>(std::clamp(step, 1, steps) - 1) / static_cast<float>(steps - 1) : 0.0f;
  const float at = f * static_cast<float>(k_stops.size() - 1);
  // Held to the last pair of stops: at step 21 `at` is 5, and `below` stays 4 so that `below + 1`
  // is still in the array and the blend lands fully on violet.
  const auto below = std::min(static_cast<std::size_t>(at), k_stops.size() - 2);
  return {glm::mix(k_stops[below], k_stops[below + 1], at - static_cast<float>(below)), 1.0f};
}

engine::Vec4 podium_colour_of(float magnification) {
  return podium_colour(podium_count(magnification), k_podium_steps);
}

void add_podium_look(engine::GameObject& model, float magnification) {
  add_model(model, k_podium_model, LookMaterial::solid, podium_colour_of(magnification));
}

}  // namespace ZandrelSkyvane

/*
 * Turns pointer drags into sideways positions of the core. Each frame adds the pointer's travel
 * since the last measurement to the core's current x and passes the sum to place_core, so offset
 * must move on with every step or the same travel would count twice.
 */
#include "game/swarm/arrow_papa_move_helper.hpp"

#include <algorithm>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "game/run/run.hpp"
#include "game/swarm/arrow_papa_controller.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr float k_units_per_half_screen = 4.0f;
constexpr float k_band_half_width = 2.0f;

}  // namespace

void ArrowPapaMoveHelper::awake() { read_proportion(); }

void ArrowPapaMoveHelper::update() {
  const engine::Input* input = world().services().find<engine::Input>();
  if (!input) return;
  if (!input->held()) {
    offset.reset();
    return;
  }
  ArrowPapaController* swarm = papa.get();
  if (!run_of(world()).under_way() || !swarm || swarm->ready_to_check_podium) return;
  // No screen size was known at creation: a drag cannot be measured until one is.
  if (!(proportion > 0.0f)) read_proportion();

  const engine::Vec2 p = input->position();
  if (input->went_down()) {
    offset = p;
    return;
  }
  if (!offset) offset = input->press_position();
  if (!(proportion > 0.0f)) return;
  const float dx = p.x - offset->x;
  // With a proportion of 540, a drag of 135 pixels gives 135 / 540 * 4 = 1 unit.
  swarm->place_core(std::clamp(transform().local_position().x + dx / proportion * k_units_per_half_screen,
                               -k_band_half_width, k_band_half_width));
  offset = p;
}

void ArrowPapaMoveHelper::read_proportion() {
  const engine::Input* input = world().services().find<engine::Input>();
  if (!input) return;
  // Halved as a whole number: 1081 gives 540. A result of 0 makes update try again.
  proportion = static_cast<float>(static_cast<int>(input->screen_size().x) / 2);
}

}  // namespace ZandrelSkyvane

/*
 * Counts quick taps on an invisible button and, when the run is long enough, puts a box made from
 * a template on the topmost canvas. awake clears the run and hooks the button to TouchDown, which
 * keeps the count and the time of the last tap.
 */
#include "game/ui/touch_co.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace {

constexpr double k_quick_tap_seconds = 0.5;
constexpr int k_count_that_opens = 8;

// The canvas drawn over all others: highest sorting layer, then order; the first found on a tie.
engine::Canvas* top_canvas(engine::World& world) {
  engine::Canvas* best = nullptr;
  for (engine::Canvas* c : world.find_objects_of_type<engine::Canvas>()) {
    if (!c->enabled() || !c->game_object().active_self()) continue;
    if (!best || c->sorting_layer() > best->sorting_layer() ||
        (c->sorting_layer() == best->sorting_layer() && c->sorting_order() > best->sorting_order()))
      best = c;
  }
  return best;
}

}  // namespace

void TouchCo::awake() {
  mNum = 0;
  _laseTime = world().time().time;
  if (auto* image = game_object().get_component<engine::Image>()) image->set_color(engine::Vec4{0.0f});
  if (auto* button = game_object().get_component<engine::Button>())
    button->on_click().add([self = engine::Ref<TouchCo>(this)] {
      if (self) self->TouchDown();
    });
}

void TouchCo::TouchDown() {
  const double now = world().time().time;
  // A gap over 0.5 s puts the count back to 0, so eight quick taps after that one bring it to 8. A
  // longer run counts past 8 and opens nothing more.
  mNum = now - _laseTime <= k_quick_tap_seconds ? mNum + 1 : 0;
  _laseTime = now;
  if (mNum != k_count_that_opens) return;
  engine::Canvas* canvas = top_canvas(world());
  auto* resources = world().services().find<engine::Resources>();
  if (!canvas || !resources) return;
  if (auto box = resources->instantiate(_aboutTemplate, &canvas->transform()); !box)
    engine::log_error("TouchCo: " + box.error());
}

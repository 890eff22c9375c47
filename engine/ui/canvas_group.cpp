/*
 * Combines the enabled canvas groups on an object and its ancestors, walking upward afresh at each
 * query with nothing cached. Alpha is the product of the groups met, while the two flags end the
 * walk at the first group that says no. A fade drives one group's own alpha through a tween.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/tween_system.hpp"
#include "engine/core/world.hpp"

namespace engine {

Tween CanvasGroup::fade(float to, float duration) {
  // The callback holds a Ref, not a raw pointer, and does nothing when it yields null.
  Ref<CanvasGroup> self(this);
  return world().tweens().value(game_object(), alpha_, to, duration, [self](float a) {
    if (CanvasGroup* group = self.get()) group->set_alpha(a);
  });
}

namespace {

// Calls f on every enabled group from the object up; stops when f returns false.
template <class F>
void each_group(const GameObject& object, F&& f) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (const auto& c : t->game_object().components())
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled() && !f(*group)) return;
}

}  // namespace

float CanvasGroup::alpha_at(const GameObject& object) {
  float alpha = 1.0f;
  each_group(object, [&](const CanvasGroup& g) {
    // Groups at 0.5 and 0.4 give 0.2.
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::interactable_at(const GameObject& object) {
  bool on = true;
  // The assignment is also the return value, so the first false sets the result and stops the
  // walk.
  each_group(object, [&](const CanvasGroup& g) { return on = g.interactable(); });
  return on;
}

bool CanvasGroup::blocks_raycasts_at(const GameObject& object) {
  bool on = true;
  each_group(object, [&](const CanvasGroup& g) { return on = g.blocks_raycasts(); });
  return on;
}

}  // namespace engine

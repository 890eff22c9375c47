/*
 * Fades its own object out over 1.5 seconds from start and then destroys it; without a CanvasGroup
 * to fade, the object is destroyed at once.
 */
#include "game/ui/tips_helper.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas_group.hpp"

namespace {

constexpr float k_fade_seconds = 1.5f;

}  // namespace

void TipsHelper::start() {
  auto* group = game_object().get_component<engine::CanvasGroup>();
  if (!group) {
    destory_self();
    return;
  }
  group->fade(0.0f, k_fade_seconds).on_complete([self = engine::Ref<TipsHelper>(this)] {
    if (self) self->destory_self();
  });
}

void TipsHelper::destory_self() { world().destroy_immediate(game_object()); }

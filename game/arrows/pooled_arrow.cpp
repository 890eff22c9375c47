#include "game/arrows/pooled_arrow.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/state/holder.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_show_state = "ShowArrow";
// The holder's own default, for a show requested while no holder exists.
constexpr float k_default_show_speed = 1.0f;

}  // namespace

// Start runs once per component, so a reused arrow keeps the offset of its first placement.
void PooledArrow::start() { late_offset = transform().local_position(); }

void PooledArrow::on_give_back(std::string_view /*pool_name*/) {
  transform().set_position(engine::Vec3(0.0f));
  transform().set_local_scale(engine::Vec3(1.0f));
}

void PooledArrow::destroy_self() { detach_and_give_back(); }

void PooledArrow::show_self() {
  engine::Animator* animator = player.get();
  if (!animator) {
    engine::log_error("show_self: \"" + game_object().name() + "\" has no animator");
    return;
  }
  const Holder* holder = Holder::instance(world());
  animator->set_enabled(true);
  animator->set_speed(holder ? holder->show_speed : k_default_show_speed);
  animator->play(k_show_state);
}

}  // namespace ZandrelSkyvane

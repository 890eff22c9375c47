/*
 * Remembers where the arrow was first placed, plays its show animation on request and leaves its
 * return to the base class.
 */
#include "game/arrows/wooden_arrow.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace ZandrelSkyvane {
namespace {

// Has to equal the clip name set in arrow_pool.cpp, as play picks the state by name.
constexpr const char* k_show_state = "ShowBarbecueArrow";

}  // namespace

void WoodenArrow::start() { late_offset = transform().local_position(); }

void WoodenArrow::on_give_back(std::string_view /*pool_name*/) {}

void WoodenArrow::destroy_self() { detach_and_give_back(); }

void WoodenArrow::show_self() {
  engine::Animator* animator = player.get();
  if (!animator) {
    engine::log_error("show_self: \"" + game_object().name() + "\" has no animator");
    return;
  }
  animator->play(k_show_state);
}

}  // namespace ZandrelSkyvane

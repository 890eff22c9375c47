/*
 * Answers the start button by playing the click and loading the game scene.
 */
#include "game/flow/login_controller.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/flow/scene_names.hpp"
#include "game/state/holder.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_click_clip = "click";

}  // namespace

void LoginController::awake() { audio_player = game_object().get_component<engine::AudioSource>(); }

void LoginController::on_click_start() {
  play_sound(k_click_clip);
  world().load_scene(k_game_scene_name);
}

void LoginController::play_sound(const std::string& name) {
  // The Holder decides whether and how the clip sounds; without one the click is silent, but the
  // scene still loads.
  if (const Holder* holder = Holder::instance(world())) holder->play_sound(audio_player.get(), name);
}

}  // namespace ZandrelSkyvane

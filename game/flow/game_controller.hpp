#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/flow/run_result.hpp"
#include "game/track/map_helper.hpp"

namespace ZandrelSkyvane {

class ArrowPapaController;

// The game scene's run coordinator: loads the current level's map and keeps the numbers the
// level reward is computed from. It is the one writer of the run's state (is_gaming, the
// multiplier, the residual sum).
//
// A run, from start to the next map:
//  1. start() asks the ad bridge for the banner and calls init_map: multiplier and residual back
//     to 0, the map of PlayerData.realy_level built from its template, the map-entry event sent,
//     the previous map dropped, the swarm laid out on the track's first point (init_arrow_papa).
//  2. The HUD's start button calls start_game: the HUD slides away, and 0.5 s of real time later
//     the swarm's active_arrow sets off along the track, reports the level start and calls
//     begin_run, which turns the steering on.
//  3. While it flies, the contact handler (ArrowCoreCheckHelper) records the podium multiplier
//     and the residual values of enemies beaten on podiums here, and has track enemies paid at
//     once through killed_enemy_rewarded.
//  4. The run ends in the swarm (arrow_exhausted: won on a podium or at the finish, lost when the
//     arrows run out): it stops its tweens and calls end_run, which turns the steering off and
//     hands the RunResult to the listener, the HUD (GameUIController::listen_to). The HUD opens
//     the success screen, which advances the level and pays multiplier × residual from that
//     result, or the failed screen.
//  5. Either screen, once its out clip has played, closes through close_result_screen: the HUD
//     comes back, the map's stragglers are swept and init_map runs again: step 1 for the next
//     (or, after a loss, the same) map.
class GameController : public engine::Component {
 public:
  // Null outside the game scene.
  static GameController* instance(engine::World& world);

  float Magnification() const { return magnification; }
  std::int32_t Residual() const { return enemy_residual_value; }
  bool is_gaming() const { return gaming; }

  void awake() override;
  void start() override;

  void init_map();
  // `name` is a map number as text, typed into the developer panel.
  void reload_map(const std::string& name);
  void add_enemy_residual_value(std::int32_t value);
  // Credits a track enemy's reward to the player at once.
  void killed_enemy_rewarded(std::int32_t value);
  void update_magnification(float _magnification);
  // Slides the HUD away; the swarm sets off 0.5 s of real time later.
  void start_game();
  void upgrade_arrow();
  // The swarm has set off along the track: the steering acts from now on.
  void begin_run();
  // The steering stops and the listener hears how the run ended.
  void end_run(bool won);
  // The HUD, which opens the matching result screen.
  void set_run_listener(std::function<void(const RunResult&)> listener) { run_listener = std::move(listener); }

  engine::Ref<ArrowPapaController> arrow_papa;
  float offset = 0.0f;
  engine::Ref<MapHelper> map_helper;

 private:
  // The new map's root, or null when no template has that path (the error is logged).
  engine::GameObject* instantiate_map(const std::string& path);
  std::string playable_map_path(std::int32_t n);
  void replace_map(engine::GameObject& map);

  bool gaming = false;
  std::int32_t enemy_residual_value = 0;
  float magnification = 0.0f;
  std::function<void(const RunResult&)> run_listener;
};

}  // namespace ZandrelSkyvane

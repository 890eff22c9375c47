#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/track/map_helper.hpp"

namespace ZandrelSkyvane {

class ArrowPapaController;

// The game scene's run coordinator: loads the current level's map and keeps the numbers the
// level reward is computed from.
class GameController : public engine::Component {
 public:
  // Null outside the game scene.
  static GameController* instance(engine::World& world);

  float Magnification() const { return magnification; }
  std::int32_t Residual() const { return enemy_residual_value; }

  void awake() override;
  void start() override;

  // `sho` has no effect.
  void init_map(bool sho);
  // `name` is a map number as text, typed into the developer panel.
  void reload_map(const std::string& name);
  void get_enemy_residual_value(std::int32_t value);
  // Credits a track enemy's reward to the player at once.
  void killed_enemy_rewarded(std::int32_t value);
  void update_magnification(float _magnification);
  void clean_arrow();
  // Slides the HUD away; the swarm sets off 0.5 s of real time later.
  void start_game();
  void upgrade_arrow();

  bool is_gaming = false;
  engine::Ref<ArrowPapaController> arrow_papa;
  float offset = 0.0f;
  engine::Ref<MapHelper> map_helper;

 private:
  // The new map's root, or null when no template has that path (the error is logged).
  engine::GameObject* instantiate_map(const std::string& path);
  void replace_map(engine::GameObject& map);

  std::int32_t enemy_residual_value = 0;
  float magnification = 0.0f;
};

}  // namespace ZandrelSkyvane

#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/arrows/game_pool_item_type.hpp"

namespace engine {
class Transform;
}

namespace ZandrelSkyvane {

// The controller's default pool_name; the arrow templates are registered under it.
inline constexpr const char* k_arrow_pool_name = "SkyvaneGamePool";

// The game's front to the arrow pool (an engine::ObjectPool found among the world's services).
// Lives with its object for the whole process.
class GamePoolController : public engine::Component {
 public:
  GamePoolController();

  static GamePoolController* instance(engine::World& world);

  // The taken arrow, active; null (and an error logged) when the pool cannot hand one out.
  engine::Transform* get_item(std::string_view name);
  engine::Transform* get_item(GamePoolItemType type);

  void awake() override;

  std::array<std::string, k_game_pool_item_count> pool_type;
  std::string pool_name;
};

}  // namespace ZandrelSkyvane

#pragma once
// An enemy as a map file describes it. The defaults give a man-sized enemy facing -z (towards a
// swarm flying +z).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace ZandrelSkyvane {

enum class EnemyKind : std::int32_t { Soldier, Sergeant, Lieutenants };

// The kind's class name: "EnemySoldier", "EnemySergeant", "EnemyLieutenants".
std::string_view enemy_kind_name(EnemyKind kind);
// Takes the class name or the short one ("Soldier"); nullopt for anything else.
std::optional<EnemyKind> enemy_kind_from_name(std::string_view name);

struct EnemyDef {
  EnemyKind kind = EnemyKind::Soldier;
  std::string name{};  // empty: the kind's class name
  engine::Vec3 position{0.0f};
  engine::Vec3 rotation{0.0f};  // Euler degrees
  float scale = 1.0f;
  std::int32_t hp = 3;
  std::int32_t default_coin = 10;
  std::int32_t increase_zoom = 2;
  std::int32_t coin = 0;
  engine::Vec3 collider_center{0.0f, 1.0f, 0.0f};
  engine::Vec3 collider_size{1.2f, 2.0f, 1.2f};
  // On the front of the body; each point is turned so a stuck arrow points into the body. The
  // kind's model's "ArrowLocation (i)" points take their place where the model has them.
  std::vector<engine::Vec3> arrow_locations{
      {0.0f, 1.45f, -0.35f}, {-0.3f, 1.1f, -0.35f}, {0.3f, 1.1f, -0.35f}, {0.0f, 0.75f, -0.35f}};
  float die_duration = 0.6f;
  std::int32_t die_particles = 24;
};

}  // namespace ZandrelSkyvane

#pragma once
// The end of a track as a map file describes it: podiums, the check point and the finish.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/track/enemy_def.hpp"

namespace ZandrelSkyvane {

struct FireworkDef {
  std::string name = "Firework";
  engine::Vec3 position{0.0f};  // replaced by the first burst
  bool local = true;
  bool active = false;  // the contact handler switches podium fireworks on
  std::int32_t burst_count = 60;
  engine::Vec4 colour{1.0f, 0.8f, 0.3f, 1.0f};
};

struct PodiumDef {
  std::string name = "Podium";
  engine::Vec3 position{0.0f};
  engine::Vec3 rotation{0.0f};  // Euler degrees
  // Write the table values literally (1.2, not 1.0 + 0.2): they are matched exactly.
  float magnification = 1.0f;
  engine::Vec3 collider_center{0.0f, 0.5f, 0.0f};
  engine::Vec3 collider_size{8.0f, 1.0f, 4.0f};
  // Positions local to "EnemyPapa", which sits on the top face.
  std::vector<EnemyDef> enemies{};
  engine::Vec3 enemy_papa_position{0.0f, 1.0f, 0.0f};
  std::vector<engine::Vec3> label_positions{{0.0f, 0.5f, -2.05f}, {-3.5f, 1.6f, -1.8f}};
  // Local bursts spread +-5.4 around this point in y: high enough to stay above the podium.
  engine::Vec3 fireworks_position{0.0f, 6.5f, 0.0f};
  std::vector<FireworkDef> fireworks{{.name = "Firework (0)", .position = {-1.0f, 0.0f, 0.0f}},
                                     {.name = "Firework (1)", .position = {1.0f, 0.0f, 0.0f}}};
  // The landing dip of state PodiumN is base + N * step deep.
  float landing_dip_base = 0.15f;
  float landing_dip_step = 0.01f;
  float landing_duration = 0.4f;
};

struct CheckPointDef {
  std::string name = "Check";
  engine::Vec3 position{0.0f};
  engine::Vec3 collider_center{0.0f, 3.0f, 0.0f};
  engine::Vec3 collider_size{14.0f, 6.0f, 0.5f};
};

struct DestinationDef {
  std::string name = "Destination";
  engine::Vec3 position{0.0f};
  engine::Vec3 collider_center{0.0f, 3.0f, 0.0f};
  engine::Vec3 collider_size{14.0f, 6.0f, 0.5f};
};

}  // namespace ZandrelSkyvane

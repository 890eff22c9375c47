#pragma once
// The swarm's and camera's editor values: the "swarm" block of assets/config/game.json.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.hpp"
#include "engine/core/result.hpp"

namespace ZandrelSkyvane {

struct SwarmCameraConfig {
  engine::Vec3 default_offset{0.0f, 3.2f, -5.45f};
  engine::Vec3 check_offset{0.0f, 22.9f, -17.3f};
  float default_angle = 16.0f;
  float check_angle = 21.373f;
};

struct SwarmConsumeEffectConfig {
  std::int32_t burst = 0;
  float lifetime = 0.0f;
  float speed = 0.0f;
  float size = 0.0f;
};

struct SwarmConfig {
  float arrow_spacing = 0.0f;
  std::int32_t show_arrow_full_number = 0;
  // As written in the file: the swarm halves it when it is created.
  float full_count = 0.0f;
  float arrow_group_scale_zoom_with_x_aixs = 0.0f;
  float arrow_group_scale_zoom_with_y_aixs = 0.0f;
  float sprint_time = 0.0f;
  float look_speed = 0.0f;
  float arrow_core_scale_z_axis = 0.0f;
  float number_label_height = 0.0f;
  SwarmCameraConfig camera;
  SwarmConsumeEffectConfig consume_effect;
};

// Reads root["swarm"]; every error is one line naming the file and the field ("swarm.look_speed").
engine::Result<SwarmConfig> parse_swarm_config(const nlohmann::ordered_json& root, const std::string& file_name);

}  // namespace ZandrelSkyvane

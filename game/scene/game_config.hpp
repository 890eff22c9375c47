#pragma once
// The game's scene data, read from assets/config/game.json.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.hpp"
#include "game/data/skin_message.hpp"
#include "game/swarm/swarm_config.hpp"
#include "game/ui/ui_config.hpp"

namespace ZandrelSkyvane {

struct GameConfig {
  std::int32_t all_ = 0;
  bool is_oppo = false;
  float show_speed = 1.0f;
  std::vector<std::string> clips;
  std::vector<skinMessage> skins;
  std::string analytics_app_key;
  std::string title;
  std::string start_label;
  SwarmConfig swarm;
  UiConfig ui;
};

// Every error is one line naming the file and the field.
engine::Result<GameConfig> load_game_config(const std::filesystem::path& file);
engine::Result<GameConfig> parse_game_config(std::string_view text, const std::string& file_name);

}  // namespace ZandrelSkyvane

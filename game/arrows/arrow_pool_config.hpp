#pragma once
#include <string>
#include <string_view>

#include "engine/core/result.hpp"

namespace ZandrelSkyvane {

// A pop-in of the arrow model: scale 0 grows past 1 to `overshoot` at `peak_time`, settling at 1
// at `duration` (seconds). The values come from the config file.
struct ArrowShowClip {
  float duration = 0.0f;
  float peak_time = 0.0f;
  float overshoot = 1.0f;
};

// What assets/config/arrows.json holds.
struct ArrowPoolConfig {
  ArrowShowClip show_arrow;
  ArrowShowClip show_barbecue_arrow;
};

// `source` names the text in error messages.
engine::Result<ArrowPoolConfig> parse_arrow_pool_config(std::string_view text, std::string_view source);
engine::Result<ArrowPoolConfig> load_arrow_pool_config(const std::string& assets_folder);

}  // namespace ZandrelSkyvane

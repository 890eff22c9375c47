/*
 * Turns JSON text into two checked pop-in clips. Loading reads the file and passes its text to the
 * parser with the path as source; the parser takes each clip through read_clip, which takes its
 * fields through read_number. The first failure ends the read, so a caller never gets a partly
 * filled config.
 */
#include "game/arrows/arrow_pool_config.hpp"

#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/read_text_file.hpp"
#include "engine/data/json_document.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_config_file = "config/arrows.json";

engine::Result<float> read_number(const nlohmann::ordered_json& clip, const std::string& where, const char* field) {
  const auto it = clip.find(field);
  if (it == clip.end() || !it->is_number()) return engine::Error{where + "." + field + ": missing or not a number"};
  const float value = it->get<float>();
  // Checked after the conversion, because 1e39 is a fine double but overflows a float to infinity.
  if (!std::isfinite(value)) return engine::Error{where + "." + field + ": not a finite number"};
  return value;
}

engine::Result<ArrowShowClip> read_clip(const nlohmann::ordered_json& root, const std::string& source,
                                        const char* name) {
  // Prefix for messages about this clip: source "a.json" and name "show_arrow" give "a.json:
  // show_arrow.duration: must be above 0".
  const std::string where = source + ": " + name;
  const auto it = root.find(name);
  if (it == root.end() || !it->is_object()) return engine::Error{where + ": missing or not an object"};
  auto duration = read_number(*it, where, "duration");
  // The error is wrapped anew because a Result of float is not a Result of ArrowShowClip.
  if (!duration) return engine::Error{duration.error()};
  auto peak_time = read_number(*it, where, "peak_time");
  if (!peak_time) return engine::Error{peak_time.error()};
  auto overshoot = read_number(*it, where, "overshoot");
  if (!overshoot) return engine::Error{overshoot.error()};
  if (*duration <= 0.0f) return engine::Error{where + ".duration: must be above 0"};
  // Both the growing and the settling part need some length: with duration 0.5, a peak at 0.3
  // leaves 0.2 to settle, while one at 0.5 would leave none.
  if (*peak_time <= 0.0f || *peak_time >= *duration)
    return engine::Error{where + ".peak_time: must lie strictly between 0 and duration"};
  // Exactly 1 is accepted and means the arrow grows to full size without passing it.
  if (*overshoot < 1.0f) return engine::Error{where + ".overshoot: must be at least 1"};
  return ArrowShowClip{*duration, *peak_time, *overshoot};
}

}  // namespace

engine::Result<ArrowPoolConfig> parse_arrow_pool_config(std::string_view text, std::string_view source) {
  const std::string name(source);
  auto parsed = engine::parse_json(text);
  if (!parsed) return engine::Error{name + ": " + parsed.error()};
  const nlohmann::ordered_json& root = *parsed;
  if (!root.is_object()) return engine::Error{name + ": not a JSON object"};
  auto show_arrow = read_clip(root, name, "show_arrow");
  if (!show_arrow) return engine::Error{show_arrow.error()};
  auto show_barbecue_arrow = read_clip(root, name, "show_barbecue_arrow");
  if (!show_barbecue_arrow) return engine::Error{show_barbecue_arrow.error()};
  return ArrowPoolConfig{*show_arrow, *show_barbecue_arrow};
}

engine::Result<ArrowPoolConfig> load_arrow_pool_config(const std::string& assets_folder) {
  const std::filesystem::path path = std::filesystem::path(assets_folder) / k_config_file;
  engine::Result<std::string> text = engine::read_text_file(path);
  if (!text) return engine::Error{text.error()};
  return parse_arrow_pool_config(*text, path.string());
}

}  // namespace ZandrelSkyvane

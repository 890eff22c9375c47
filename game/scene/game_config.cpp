/*
 * Turns the game's JSON text into a GameConfig or an error that names the file. The scene's own
 * fields go through one reader, whose state is checked before the config may leave; then the swarm
 * and UI parsers read their parts from the same root. Loading from disk only adds reading the
 * file, whose path becomes the name used in the errors.
 */
#include "game/scene/game_config.hpp"

#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/read_text_file.hpp"
#include "engine/data/config_reader.hpp"
#include "engine/data/json_document.hpp"

namespace ZandrelSkyvane {
namespace {

using Json = nlohmann::ordered_json;

// The error message for the key spells out 32 as well, so the two must change together.
constexpr std::size_t k_app_key_length = 32;

using Reader = engine::ConfigReader;

// Unlike ConfigReader::positive, a value that is not a number is reported as "expected a positive number".
float positive(Reader& r, const Json& object, const std::string& name, const std::string& field) {
  const Json* v = r.member(object, name, field);
  if (!v) return 0.0f;
  // A value that is not a number counts as 0 here, so get is not called on a string or null. The
  // upper limit is tested before the cast, because converting a double beyond float's range is
  // undefined: 1e39 stops at that limit, while 1e-50 casts to 0 and fails the test for positive.
  const double d = v->is_number() ? v->get<double>() : 0.0;
  // Positive as the float it becomes: a tiny double would turn to 0.
  if (!v->is_number() || d > static_cast<double>(std::numeric_limits<float>::max()) ||
      !(static_cast<float>(d) > 0.0f)) {
    r.fail(field, "expected a positive number, got " + engine::dump_json(*v));
    return 0.0f;
  }
  return static_cast<float>(d);
}

// An empty string passes, so the caller has to check the length too; lower-case a to f do not
// pass.
bool is_upper_hex(const std::string& s) {
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

}  // namespace

engine::Result<GameConfig> parse_game_config(std::string_view text, const std::string& file_name) {
  engine::Result<Json> parsed = engine::parse_json(text);
  if (!parsed) return engine::Error{file_name + ": not valid JSON: " + parsed.error()};
  Reader r(file_name);
  const Json& root = *parsed;
  GameConfig config;
  // No field can be read from a root that is not an object, so parsing ends here.
  if (!r.object_at(root, "(document)")) return engine::Error{r.error()};

  config.all_ = r.integer(root, "all_", "all_", 1);
  config.is_oppo = r.boolean(root, "is_oppo", "is_oppo");
  config.show_speed = positive(r, root, "show_speed", "show_speed");

  if (const Json* clips = r.array(root, "clips", "clips")) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < clips->size(); ++i) {
      const std::string field = "clips[" + std::to_string(i) + "]";
      std::string name = r.string((*clips)[i], field);
      // Asks r.ok() first, so that a name that could not be read is not reported again as empty.
      if (r.ok() && name.empty()) r.fail(field, "empty clip name");
      // insert gives false for a name already in the set: for the names a, b, a the error falls on
      // clips[2].
      if (r.ok() && !seen.insert(name).second) r.fail(field, "clip \"" + name + "\" is listed twice");
      config.clips.push_back(std::move(name));
    }
  }

  if (const Json* skins = r.array(root, "skins", "skins")) {
    if (skins->empty()) r.fail("skins", "needs at least one skin: skin 0 is equipped on a first start");
    // Stops at the first failure, including the one for an empty list, so later skins are not
    // read.
    for (std::size_t i = 0; i < skins->size() && r.ok(); ++i) {
      const std::string field = "skins[" + std::to_string(i) + "]";
      const Json* skin = r.object_at((*skins)[i], field);
      if (!skin) break;
      skinMessage entry;
      entry.unlock_type = r.string(*skin, "unlock_type", field + ".unlock_type");
      entry.unlock = r.boolean(*skin, "unlock", field + ".unlock");
      entry.unlock_need = r.integer(*skin, "unlock_need", field + ".unlock_need", 0);
      config.skins.push_back(std::move(entry));
    }
  }

  config.analytics_app_key = r.string(root, "analytics_app_key", "analytics_app_key");
  if (r.ok() && (config.analytics_app_key.size() != k_app_key_length || !is_upper_hex(config.analytics_app_key)))
    r.fail("analytics_app_key", "expected 32 upper-case hexadecimal characters, got \"" + config.analytics_app_key + "\"");

  if (const Json* entry = r.member(root, "entry_screen", "entry_screen"); entry && r.object_at(*entry, "entry_screen")) {
    config.title = r.string(*entry, "title", "entry_screen.title");
    config.start_label = r.string(*entry, "start_label", "entry_screen.start_label");
  }

  // The readings above carry on after a failure, so a partly filled config can exist up to here;
  // this keeps it from being returned.
  if (!r.ok()) return engine::Error{r.error()};
  // Runs only once the fields above have passed, so their errors are reported ahead of the
  // swarm's, and the swarm's ahead of the UI's.
  engine::Result<SwarmConfig> swarm = parse_swarm_config(root, file_name);
  if (!swarm) return engine::Error{swarm.error()};
  config.swarm = *swarm;
  engine::Result<UiConfig> ui = parse_ui_config(root, file_name);
  if (!ui) return engine::Error{ui.error()};
  config.ui = *ui;
  return config;
}

engine::Result<GameConfig> load_game_config(const std::filesystem::path& file) {
  engine::Result<std::string> text = engine::read_text_file(file);
  if (!text) return engine::Error{text.error()};
  return parse_game_config(*text, file.string());
}

}  // namespace ZandrelSkyvane

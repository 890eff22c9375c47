/*
 * Turns the game's JSON text into a GameConfig, or into one error that names the file and the
 * field. Reader does the checked reads: it remembers the first problem, and from then on its reads
 * return empty values, so the parser needs few checks of its own. The top-level fields, clips,
 * skins and entry screen come first; only when they are all valid do the swarm and UI parsers read
 * the same root. A partly filled configuration is never returned.
 */
#include "game/flow/game_config.hpp"

#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/read_text_file.hpp"
#include "engine/data/json_document.hpp"

namespace ZandrelSkyvane {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t k_app_key_length = 32;
// Whole numbers are read as 64-bit and checked against this limit first, so the later casts to 32
// bits cannot lose anything.
constexpr std::int64_t k_int32_max = std::numeric_limits<std::int32_t>::max();

// Collects the first problem; later reads become no-ops so the caller reads straight through.
class Reader {
 public:
  explicit Reader(const std::string& file) : file_(file) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  void fail(const std::string& field, const std::string& why) {
    if (ok()) error_ = file_ + ": " + field + ": " + why;
  }

  // `name` is the key looked up, `field` the full path shown in the error, such as "unlock" and
  // "skins[2].unlock". The pointer leads into the parsed document and is valid only while that
  // document lives.
  const Json* member(const Json& object, const std::string& name, const std::string& field) {
    if (!ok()) return nullptr;
    const auto it = object.find(name);
    if (it == object.end()) {
      fail(field, "missing");
      return nullptr;
    }
    return &*it;
  }

  // Accepts `min` up to 2147483647; 2147483648 fails, and so does 1.0, which JSON parsing stores
  // as a floating-point number. An unsigned value too large for 64-bit signed, such as
  // 18446744073709551615, converts to -1 and falls below `min`, which is 0 or 1 for the callers
  // here.
  std::int64_t integer(const Json& object, const std::string& name, const std::string& field, std::int64_t min) {
    const Json* v = member(object, name, field);
    if (!v) return 0;
    if (!v->is_number_integer() || v->get<std::int64_t>() < min || v->get<std::int64_t>() > k_int32_max) {
      fail(field, "expected a whole number from " + std::to_string(min) + ", got " + engine::dump_json(*v));
      return 0;
    }
    return v->get<std::int64_t>();
  }

  float positive(const Json& object, const std::string& name, const std::string& field) {
    const Json* v = member(object, name, field);
    if (!v) return 0.0f;
    const double d = v->is_number() ? v->get<double>() : 0.0;
    // The upper bound is tested before the cast, because converting a double beyond the float
    // range is undefined. Something that is not a number counts as 0 here and is refused with the
    // same message.
    if (!v->is_number() || !(d > 0.0) || d > static_cast<double>(std::numeric_limits<float>::max())) {
      fail(field, "expected a positive number, got " + engine::dump_json(*v));
      return 0.0f;
    }
    return static_cast<float>(d);
  }

  bool boolean(const Json& object, const std::string& name, const std::string& field) {
    const Json* v = member(object, name, field);
    if (!v) return false;
    if (!v->is_boolean()) {
      fail(field, "expected true or false, got " + engine::dump_json(*v));
      return false;
    }
    return v->get<bool>();
  }

  std::string string(const Json& value, const std::string& field) {
    if (!ok()) return {};
    if (!value.is_string()) {
      fail(field, "expected a string, got " + engine::dump_json(value));
      return {};
    }
    return value.get<std::string>();
  }

  std::string string(const Json& object, const std::string& name, const std::string& field) {
    const Json* v = member(object, name, field);
    return v ? string(*v, field) : std::string();
  }

  // Serves top-level arrays, so the key is also the path in the error. A wrong type gives null
  // just like a missing field, and the caller's block is skipped.
  const Json* array(const Json& object, const std::string& name) {
    const Json* v = member(object, name, name);
    if (v && !v->is_array()) fail(name, "expected an array, got " + std::string(v->type_name()));
    return ok() ? v : nullptr;
  }

  const Json* object_at(const Json& value, const std::string& field) {
    if (!ok()) return nullptr;
    if (!value.is_object()) {
      fail(field, "expected an object, got " + std::string(value.type_name()));
      return nullptr;
    }
    return &value;
  }

 private:
  // Held by reference: the file name passed in must outlive the reader, as parse_game_config's own
  // parameter does.
  const std::string& file_;
  std::string error_;
};

// True for an empty string as well, so the caller checks the length separately.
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
  // The root must be an object before any field is looked up in it.
  if (!r.object_at(root, "(document)")) return engine::Error{r.error()};

  config.all_ = static_cast<std::int32_t>(r.integer(root, "all_", "all_", 1));
  config.is_oppo = r.boolean(root, "is_oppo", "is_oppo");
  config.show_speed = r.positive(root, "show_speed", "show_speed");

  if (const Json* clips = r.array(root, "clips")) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < clips->size(); ++i) {
      const std::string field = "clips[" + std::to_string(i) + "]";
      std::string name = r.string((*clips)[i], field);
      if (r.ok() && name.empty()) r.fail(field, "empty clip name");
      // insert reports false for a name already in the set: with "click", "win", "click" the error
      // names clips[2]. The loop may run on after a failure and add empty names, but that list is
      // dropped with the configuration at the final check.
      if (r.ok() && !seen.insert(name).second) r.fail(field, "clip \"" + name + "\" is listed twice");
      config.clips.push_back(std::move(name));
    }
  }

  if (const Json* skins = r.array(root, "skins")) {
    if (skins->empty()) r.fail("skins", "needs at least one skin: skin 0 is equipped on a first start");
    // Stops at the first bad skin, so an entry with defaulted fields is the last one added and
    // never leaves this function.
    for (std::size_t i = 0; i < skins->size() && r.ok(); ++i) {
      const std::string field = "skins[" + std::to_string(i) + "]";
      const Json* skin = r.object_at((*skins)[i], field);
      if (!skin) break;
      skinMessage entry;
      entry.unlock_type = r.string(*skin, "unlock_type", field + ".unlock_type");
      entry.unlock = r.boolean(*skin, "unlock", field + ".unlock");
      entry.unlock_need = static_cast<std::int32_t>(r.integer(*skin, "unlock_need", field + ".unlock_need", 0));
      config.skins.push_back(std::move(entry));
    }
  }

  config.analytics_app_key = r.string(root, "analytics_app_key", "analytics_app_key");
  if (r.ok() && (config.analytics_app_key.size() != k_app_key_length || !is_upper_hex(config.analytics_app_key)))
    r.fail("analytics_app_key", "expected 32 upper-case hexadecimal characters, got \"" + config.analytics_app_key + "\"");

  // A missing entry_screen yields null and ends the condition before object_at would dereference
  // it.
  if (const Json* entry = r.member(root, "entry_screen", "entry_screen"); entry && r.object_at(*entry, "entry_screen")) {
    config.title = r.string(*entry, "title", "entry_screen.title");
    config.start_label = r.string(*entry, "start_label", "entry_screen.start_label");
  }

  // Problems found so far are returned before the swarm and UI parsers run, so the error reported
  // is the earliest one.
  if (!r.ok()) return engine::Error{r.error()};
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
  // The temporary file name lives until the call returns, which is as long as the parser refers to
  // it.
  return parse_game_config(*text, file.string());
}

}  // namespace ZandrelSkyvane

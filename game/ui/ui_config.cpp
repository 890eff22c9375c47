/*
 * Turns the "ui" block of a parsed JSON document into a UiConfig, or into a single error. One
 * Reader is passed through every step and carries the error state, so the helpers can return empty
 * or partial values and leave the verdict to a later ok() check. Clips are built bottom-up: rows
 * of numbers become curves, curves become tracks, and tracks and events become a clip. After the
 * clips are read, the required clip names are checked.
 */
#include "game/ui/ui_config.hpp"

#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/config_reader.hpp"
#include "engine/data/json_document.hpp"

namespace ZandrelSkyvane {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* k_block = "ui";

// Pairs each JSON key with the UiTexts member it fills, which lets parse_ui_config read them all
// in one loop. A member added to UiTexts without a row here would stay an empty string.
constexpr std::pair<const char*, std::string UiTexts::*> k_text_fields[] = {
    {"start", &UiTexts::start},
    {"tips", &UiTexts::tips},
    {"level", &UiTexts::level},
    {"success_title", &UiTexts::success_title},
    {"collect", &UiTexts::collect},
    {"triple", &UiTexts::triple},
    {"failed_title", &UiTexts::failed_title},
    {"failed_hint", &UiTexts::failed_hint},
    {"restart", &UiTexts::restart},
    {"upgrade_arrow", &UiTexts::upgrade_arrow},
    {"upgrade_coin", &UiTexts::upgrade_coin},
    {"level_short", &UiTexts::level_short},
    {"free", &UiTexts::free},
    {"no_coins", &UiTexts::no_coins},
    {"settings_title", &UiTexts::settings_title},
    {"sound", &UiTexts::sound},
    {"music", &UiTexts::music},
    {"vibration", &UiTexts::vibration},
    {"privacy", &UiTexts::privacy},
    {"service", &UiTexts::service},
    {"service_text", &UiTexts::service_text},
    {"more_games", &UiTexts::more_games},
    {"shop", &UiTexts::shop},
    {"no_ads", &UiTexts::no_ads},
    {"about_title", &UiTexts::about_title},
    {"about_hint", &UiTexts::about_hint},
    {"dev_level", &UiTexts::dev_level},
    {"dev_coins", &UiTexts::dev_coins},
    {"dev_arrows", &UiTexts::dev_arrows},
    {"shop_title", &UiTexts::shop_title},
    {"tab_arrows", &UiTexts::tab_arrows},
    {"tab_enemies", &UiTexts::tab_enemies},
    {"unlock", &UiTexts::unlock},
    {"enemies_soon", &UiTexts::enemies_soon},
};

struct PropertyName {
  const char* name;
  engine::AnimatedProperty property;
  // True for properties with three components, whose keys carry x, y and z; a scalar property uses
  // the track's x curve alone.
  bool vector;
};

constexpr PropertyName k_properties[] = {
    {"position", engine::AnimatedProperty::LocalPosition, true},
    {"rotation", engine::AnimatedProperty::LocalRotation, true},
    {"scale", engine::AnimatedProperty::LocalScale, true},
    {"alpha", engine::AnimatedProperty::Alpha, false},
    {"active", engine::AnimatedProperty::Active, false},
};

// Adds animation keys and booleans that default when absent.
class Reader : public engine::ConfigReader {
 public:
  using ConfigReader::ConfigReader;

  // Hides the base overload of the same name, hence the qualified call. The fallback covers only
  // an absent member; a present one still goes through the base reader.
  bool boolean(const Json& object, const std::string& name, const std::string& field, bool fallback) {
    const Json* v = optional_member(object, name);
    return v ? ConfigReader::boolean(*v, field) : fallback;
  }

  // [[time, value], ...] with times not going back; `width` values after the time.
  std::vector<std::vector<float>> keys(const Json& v, const std::string& field, std::size_t width) {
    // With width 1 a valid list is [[0, 1], [0.5, 0]]; with width 3 each row has four numbers. On
    // an error the rows read so far are returned, so callers must check ok() before relying on the
    // result.
    std::vector<std::vector<float>> out;
    if (!ok()) return out;
    if (!v.is_array() || v.empty()) {
      fail(field, "expected a non-empty array of keys");
      return out;
    }
    for (std::size_t i = 0; i < v.size() && ok(); ++i) {
      const std::string key_field = field + "[" + std::to_string(i) + "]";
      const Json& key = v[i];
      if (!key.is_array() || key.size() != width + 1) {
        fail(key_field, "expected [time" + std::string(width == 1 ? ", value]" : ", x, y, z]") + ", got " +
                            engine::dump_json(key));
        break;
      }
      std::vector<float> values;
      for (std::size_t j = 0; j < key.size() && ok(); ++j)
        if (const std::optional<float> f = number(key[j], key_field)) values.push_back(*f);
      // A number that failed to read leaves values short or even empty, so this must come before
      // values[0] is used.
      if (!ok()) break;
      // Compares with the previous row's time. The comparison is strict, so two keys may share a
      // time: 0, 0.5, 0.5 passes, while 0, 0.5, 0.4 fails.
      if (values[0] < 0.0f || (!out.empty() && values[0] < out.back()[0])) {
        fail(key_field, "key times must start at 0 or later and never go back");
        break;
      }
      out.push_back(std::move(values));
    }
    return out;
  }

};

// Column 0 of a row is the time, so values start at column 1: the row [0.5, 10, 20, 30] with
// column 2 gives a key at 0.5 with value 20. The rows must be at least column + 1 wide; no rows
// give an empty curve.
engine::AnimationCurve curve_from(const std::vector<std::vector<float>>& keys, std::size_t column,
                                  engine::Tangent tangent) {
  engine::AnimationCurve curve;
  for (const auto& k : keys) curve.add_key({k[0], k[column], tangent});
  return curve;
}

std::optional<engine::AnimationTrack> read_track(Reader& r, const Json& v, const std::string& field) {
  if (!v.is_object()) {
    r.fail(field, "expected an object, got " + std::string(v.type_name()));
    return std::nullopt;
  }
  engine::AnimationTrack track;
  if (r.optional_member(v, "path")) track.path = r.string(v, "path", field + ".path");
  const std::string property = r.string(v, "property", field + ".property");
  const PropertyName* kind = nullptr;
  for (const PropertyName& p : k_properties)
    if (property == p.name) kind = &p;
  // The ok() test keeps this message from being raised over an error met while reading the
  // property itself.
  if (r.ok() && !kind) r.fail(field + ".property", "expected position, rotation, scale, alpha or active, got \"" + property + "\"");
  engine::Tangent tangent = engine::Tangent::Smooth;
  if (r.optional_member(v, "tangent")) {
    const std::string name = r.string(v, "tangent", field + ".tangent");
    if (name == "linear") tangent = engine::Tangent::Linear;
    else if (name != "smooth") r.fail(field + ".tangent", "expected smooth or linear, got \"" + name + "\"");
  }
  if (!r.ok()) return std::nullopt;
  // kind cannot be null here: an unmatched name has set an error by now, and the check above has
  // returned.
  track.property = kind->property;

  // "keys" takes precedence: when it is present, separate x, y and z lists are not looked at. Its
  // rows hold three values for a vector property and one for a scalar.
  if (const Json* keys = r.optional_member(v, "keys")) {
    const auto k = r.keys(*keys, field + ".keys", kind->vector ? 3 : 1);
    track.x = curve_from(k, 1, tangent);
    if (kind->vector) {
      track.y = curve_from(k, 2, tangent);
      track.z = curve_from(k, 3, tangent);
    }
  } else if (kind->vector) {
    // One curve per axis; an axis left out keeps its value.
    engine::AnimationCurve* axes[] = {&track.x, &track.y, &track.z};
    const char* names[] = {"x", "y", "z"};
    for (int a = 0; a < 3; ++a)
      if (const Json* axis = r.optional_member(v, names[a]))
        *axes[a] = curve_from(r.keys(*axis, field + "." + names[a], 1), 1, tangent);
    // An axis list that was read without error has at least one key, so three empty curves mean
    // that no axis was given at all.
    if (r.ok() && track.x.empty() && track.y.empty() && track.z.empty())
      r.fail(field, "needs keys, or x, y or z");
  } else {
    r.fail(field + ".keys", "missing");
  }
  if (!r.ok()) return std::nullopt;
  return track;
}

std::shared_ptr<const engine::AnimationClip> read_clip(Reader& r, const Json& v, const std::string& name,
                                                       const std::string& field) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  // Without a "length" the clip keeps the default that AnimationClip gives it.
  if (const Json* length = r.optional_member(v, "length")) {
    if (const std::optional<float> f = r.number(*length, field + ".length")) clip->length = *f;
  }
  clip->loop = r.boolean(v, "loop", field + ".loop", false);
  if (const Json* tracks = r.optional_member(v, "tracks")) {
    if (!tracks->is_array()) r.fail(field + ".tracks", "expected an array");
    // Testing ok() first also stops the loop when "tracks" was not an array, so it is never
    // indexed as one.
    for (std::size_t i = 0; r.ok() && i < tracks->size(); ++i)
      if (auto track = read_track(r, (*tracks)[i], field + ".tracks[" + std::to_string(i) + "]"))
        clip->tracks.push_back(std::move(*track));
  }
  if (const Json* events = r.optional_member(v, "events")) {
    if (!events->is_array()) r.fail(field + ".events", "expected an array");
    for (std::size_t i = 0; r.ok() && i < events->size(); ++i) {
      const std::string event_field = field + ".events[" + std::to_string(i) + "]";
      const Json& e = (*events)[i];
      if (!e.is_object()) {
        r.fail(event_field, "expected an object");
        break;
      }
      engine::AnimationEvent event;
      if (const Json* t = r.member(e, "time", event_field + ".time"))
        if (const std::optional<float> f = r.number(*t, event_field + ".time")) event.time = *f;
      event.message = r.string(e, "message", event_field + ".message");
      if (r.ok() && event.message.empty()) r.fail(event_field + ".message", "empty");
      clip->events.push_back(std::move(event));
    }
  }
  // Either part is enough: a clip with only events is valid, and so is one with only tracks.
  if (r.ok() && clip->tracks.empty() && clip->events.empty()) r.fail(field, "needs tracks or events");
  // A clip that met an error is dropped whole, so a half-read one never reaches the config.
  return r.ok() ? clip : nullptr;
}

}  // namespace

std::shared_ptr<const engine::AnimationClip> UiConfig::clip(const std::string& name) const {
  const auto it = clips.find(name);
  // The caller gets shared ownership, so a clip in use outlives the config it came from.
  return it == clips.end() ? nullptr : it->second;
}

engine::Result<UiConfig> parse_ui_config(const Json& root, const std::string& file_name) {
  Reader r(file_name);
  const std::string ui = k_block;
  const Json* block = root.is_object() ? r.object(root, ui, ui) : nullptr;
  // If the root is not an object the reader was never used and is still ok, so the message is made
  // here; otherwise the reader's own error is passed on.
  if (!block) return engine::Error{r.ok() ? file_name + ": not a JSON object" : r.error()};
  UiConfig config;
  config.can_start_game = r.boolean(*block, "can_start_game", ui + ".can_start_game", true);

  if (const Json* texts = r.object(*block, "texts", ui + ".texts")) {
    const std::string f = ui + ".texts.";
    // The field name in an error is the full path, such as "ui.texts.start".
    for (const auto& [name, member] : k_text_fields) config.texts.*member = r.string(*texts, name, f + name);
  }

  if (const Json* coins = r.object(*block, "coin_animation", ui + ".coin_animation")) {
    const std::string f = ui + ".coin_animation.";
    CoinAnimationConfig& c = config.coin_animation;
    c.mRate = r.positive(*coins, "mRate", f + "mRate");
    c.mMoveSpeed = r.positive(*coins, "mMoveSpeed", f + "mMoveSpeed");
    c.mRotateSpeed = r.positive(*coins, "mRotateSpeed", f + "mRotateSpeed");
    c.startRangeOffect = r.positive(*coins, "startRangeOffect", f + "startRangeOffect");
    if (const Json* curve = r.member(*coins, "mMoveSpeedCurve", f + "mMoveSpeedCurve"))
      c.mMoveSpeedCurve = curve_from(r.keys(*curve, f + "mMoveSpeedCurve", 1), 1, engine::Tangent::Smooth);
  }

  if (const Json* clips = r.object(*block, "clips", ui + ".clips")) {
    for (const auto& [name, value] : clips->items()) {
      const std::string field = ui + ".clips." + name;
      // Stops at the first bad clip, so the clips after it are not read.
      if (!r.ok()) break;
      if (!value.is_object()) {
        r.fail(field, "expected an object, got " + std::string(value.type_name()));
        break;
      }
      // Clips with names outside k_ui_clip_names are kept too; the check below only demands that
      // the listed ones exist.
      if (auto clip = read_clip(r, value, name, field)) config.clips[name] = std::move(clip);
    }
    for (const char* name : k_ui_clip_names)
      if (r.ok() && !config.clips.count(name)) r.fail(ui + ".clips." + name, "missing");
  }

  // The one verdict for everything read above: values filled in before an error are discarded with
  // config.
  if (!r.ok()) return engine::Error{r.error()};
  return config;
}

}  // namespace ZandrelSkyvane

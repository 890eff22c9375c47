/*
 * Turns command-line arguments into an Options value or a one-line error, stopping at the first
 * problem. parse_flags walks the arguments, looking each up among the switches and then among the
 * flags with values, whose parsers write into the Options being built. parse_options does the same
 * and then checks which flags may be combined. Repeating a flag that takes a value keeps the last
 * one.
 */
#include "app/options.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

#include "app/screen_size.hpp"
#include "game/scene/test_scenes.hpp"

namespace app {
namespace {

// Between quotes, with control characters escaped: a refusal stays one line whatever was typed.
std::string echoed(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    // Plain char may be signed, which would make UTF-8 bytes negative and so smaller than 0x20. As
    // unsigned values they pass through unescaped.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      constexpr const char* k_hex = "0123456789abcdef";
      // The high four bits give the first digit and the low four the second: byte 0x1b becomes
      // \x1b.
      out += {'\\', 'x', k_hex[byte >> 4], k_hex[byte & 0xf]};
    } else {
      out += c;
    }
  }
  return out + "'";
}

engine::Error bad_value(const std::string& flag, const std::string& value, const char* want) {
  return {"option " + flag + ": " + echoed(value) + " is not " + want};
}

// Succeeds only when the whole text is one number that fits T. "12a" stops early, an empty text
// has no digits, and from_chars skips neither a leading space nor a plus sign. A failed parse may
// still have written out: "12a" leaves 12 there.
template <class T>
bool parse_number(const std::string& text, T& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size();
}

using ValueParser = std::function<std::optional<engine::Error>(Options&, const std::string& flag, const std::string& value)>;

std::optional<engine::Error> text_into(std::string Options::*field, Options& o, const std::string& flag,
                                       const std::string& value) {
  // An empty name is refused because an empty string in Options already means the flag was not
  // given.
  if (value.empty()) return engine::Error{"option " + flag + " needs a file name"};
  o.*field = value;
  return std::nullopt;
}

std::optional<engine::Error> seconds_into(double& field, const std::string& flag, const std::string& value) {
  // from_chars reads "inf" and "nan" as valid doubles, so they need the isfinite test. Zero is
  // allowed.
  if (!parse_number(value, field) || !std::isfinite(field) || field < 0.0)
    return bad_value(flag, value, "a number of seconds");
  return std::nullopt;
}

const std::map<std::string, ValueParser>& value_flags() {
  using namespace std::placeholders;
  // Built on the first call and shared afterwards. The file flags all reuse text_into: std::bind
  // fixes which Options member to fill and leaves the three call arguments open.
  static const std::map<std::string, ValueParser> flags{
      {"--frames",
       [](Options& o, const std::string& flag, const std::string& v) -> std::optional<engine::Error> {
         int n = 0;
         // Zero frames is a valid request, and differs from leaving the flag out, which keeps the
         // optional empty and runs until quit.
         if (!parse_number(v, n) || n < 0) return bad_value(flag, v, "a whole number of frames");
         o.frames = n;
         return std::nullopt;
       }},
      {"--levels",
       [](Options& o, const std::string& flag, const std::string& v) -> std::optional<engine::Error> {
         int n = 0;
         if (!parse_number(v, n) || n < 1) return bad_value(flag, v, "a whole number of runs from 1");
         o.levels = n;
         return std::nullopt;
       }},
      {"--seed",
       [](Options& o, const std::string& flag, const std::string& v) -> std::optional<engine::Error> {
         // The range comes from the field's unsigned 32-bit type: -1 is refused because an
         // unsigned parse takes no minus sign, and 4294967296 because it overflows.
         if (!parse_number(v, o.seed)) return bad_value(flag, v, "a whole number from 0 to 4294967295");
         return std::nullopt;
       }},
      {"--video",
       [](Options& o, const std::string& flag, const std::string& v) -> std::optional<engine::Error> {
         if (v == "auto")
           o.video = VideoAnswer::Auto;
         else if (v == "never")
           o.video = VideoAnswer::Never;
         else
           return bad_value(flag, v, "auto or never");
         return std::nullopt;
       }},
      {"--video-delay",
       [](Options& o, const std::string& flag, const std::string& v) -> std::optional<engine::Error> {
         return seconds_into(o.video_delay, flag, v);
       }},
      {"--at",
       [](Options& o, const std::string& flag, const std::string& v) -> std::optional<engine::Error> {
         // emplace fills the optional before the value is checked. That does no harm, as an error
         // makes parse_flags drop the whole Options.
         return seconds_into(o.at.emplace(), flag, v);
       }},
      {"--size",
       [](Options& o, const std::string& flag, const std::string& v) -> std::optional<engine::Error> {
         // Splits at the first x: "540x960" gives "540" and "960". In "540x960x2" the second part
         // is "960x2", which parse_number refuses. Both sides must lie between 1 and
         // k_largest_screen_side, and the options are written only once both have passed.
         const auto x = v.find('x');
         int w = 0, h = 0;
         if (x == std::string::npos || !parse_number(v.substr(0, x), w) || !parse_number(v.substr(x + 1), h) ||
             w < 1 || h < 1 || w > k_largest_screen_side || h > k_largest_screen_side)
           return bad_value(flag, v, "a size WIDTHxHEIGHT in pixels, such as 540x960");
         o.width = w;
         o.height = h;
         return std::nullopt;
       }},
      {"--scene",
       [](Options& o, const std::string& flag, const std::string& v) -> std::optional<engine::Error> {
         const auto& names = ZandrelSkyvane::k_test_scene_names;
         if (std::find(names.begin(), names.end(), v) == names.end()) {
           std::string known;
           // The error lists the accepted names joined by "or", taken from the same list the check
           // uses, so a new test scene shows up by itself.
           for (std::string_view name : names) known += (known.empty() ? "" : " or ") + std::string(name);
           return bad_value(flag, v, ("a test scene, " + known).c_str());
         }
         o.scene = v;
         return std::nullopt;
       }},
      {"--store", std::bind(text_into, &Options::store, _1, _2, _3)},
      {"--log", std::bind(text_into, &Options::log, _1, _2, _3)},
      {"--host-log", std::bind(text_into, &Options::host_log, _1, _2, _3)},
      {"--events", std::bind(text_into, &Options::events, _1, _2, _3)},
      {"--script", std::bind(text_into, &Options::script, _1, _2, _3)},
      {"--results", std::bind(text_into, &Options::results, _1, _2, _3)},
      {"--report", std::bind(text_into, &Options::report, _1, _2, _3)},
      {"--assets", std::bind(text_into, &Options::assets, _1, _2, _3)},
      {"--record", std::bind(text_into, &Options::record, _1, _2, _3)},
      {"--screenshot", std::bind(text_into, &Options::screenshot, _1, _2, _3)},
  };
  return flags;
}

// Flags without a value.
const std::map<std::string, bool Options::*>& switch_flags() {
  // Maps each switch to the member it turns on, so another switch needs only a field and an entry
  // here.
  static const std::map<std::string, bool Options::*> flags{
      {"--headless", &Options::headless}, {"--bot", &Options::bot}, {"--host-screens", &Options::host_screens}};
  return flags;
}

}  // namespace

engine::Result<Options> parse_flags(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // A switch takes no value, so in "--bot 5" the 5 is read as the next option and refused as
    // unknown.
    if (const auto on = switch_flags().find(flag); on != switch_flags().end()) {
      options.*(on->second) = true;
      continue;
    }
    const auto it = value_flags().find(flag);
    if (it == value_flags().end()) return engine::Error{"unknown option " + echoed(flag)};
    // A value that looks like a flag is the next flag: the value was left out. A negative
    // number has one dash, so it still reaches the flag's own check.
    if (i + 1 >= args.size() || args[i + 1].starts_with("--"))
      return engine::Error{"option " + flag + " needs a value"};
    // Stepping i here consumes the value, so the loop goes on with the argument after it.
    if (auto error = it->second(options, flag, args[++i])) return *error;
  }
  return options;
}

engine::Result<Options> parse_options(const std::vector<std::string>& args) {
  auto parsed = parse_flags(args);
  if (!parsed) return parsed;
  const Options& options = parsed.value();
  // These rules run after all flags are read, so the order on the command line does not matter.
  if (!options.screenshot.empty() && !options.headless) return engine::Error{"--screenshot needs --headless"};
  if (!options.report.empty() && !options.bot) return engine::Error{"--report needs --bot"};
  if (options.at && options.screenshot.empty()) return engine::Error{"--at needs --screenshot"};
  // Nothing plays a headless game or ends it: it would sit silent forever, which reads as a hang.
  const bool driven = options.frames || options.levels || options.bot || !options.script.empty() ||
                      !options.scene.empty() || !options.screenshot.empty();
  // For example, "--headless --seed 7" is refused, since a seed does not drive anything, while
  // "--headless --frames 0" passes: the test asks whether a frame count was given, not whether it
  // is above zero.
  if (options.headless && !driven)
    return engine::Error{
        "--headless alone plays nothing and never ends: add --frames N, --bot, --levels N, --script FILE, "
        "--scene NAME or --screenshot FILE"};
  return parsed;
}

}  // namespace app

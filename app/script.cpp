/*
 * Turns script text into a sorted list of commands. Each line gives up its first word as the time
 * stamp, and the rest is matched against a verb, with the helpers taking words off the front of
 * one shared view. The first line that does not fit ends the parse with an error, so a caller gets
 * the whole script or none of it. exact_number is the writing side: parse_double reads its text
 * back to the same finite value.
 */
#include "app/script.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "app/screen_size.hpp"
#include "engine/core/read_text_file.hpp"

namespace app {
namespace {

// The result is a view into the caller's text, not a copy. Dropping '\r' lets a script with
// Windows line ends read the same.
std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The next blank-separated word, taken off the front of `rest`.
std::string_view take_word(std::string_view& rest) {
  // With nothing left the word comes out empty, which the number parsers refuse, so a missing
  // argument fails its line.
  rest = trim(rest);
  const auto end = rest.find_first_of(" \t");
  const std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  return word;
}

// The whole word must be the number: in "1.5s" from_chars stops at the 's', and the end check
// fails. from_chars also accepts "inf" and "nan", which isfinite turns away.
bool parse_double(std::string_view word, double& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  return !word.empty() && error == std::errc{} && end == word.data() + word.size() && std::isfinite(out);
}

// The size check refuses a lone '@'. Reading into an unsigned type, from_chars takes no minus
// sign, and it reports a number too large for 64 bits as an error.
bool parse_frame(std::string_view word, std::uint64_t& out) {
  if (word.size() < 2 || word.front() != '@') return false;
  const auto [end, error] = std::from_chars(word.data() + 1, word.data() + word.size(), out);
  return error == std::errc{} && end == word.data() + word.size();
}

bool parse_stamp(std::string_view word, ScriptCommand& c) {
  c.by_frame = !word.empty() && word.front() == '@';
  if (c.by_frame) return parse_frame(word, c.frame);
  return parse_double(word, c.at) && c.at >= 0.0;
}

// Points and frame steps become floats, and beyond a float's range that has no defined result.
bool fits_float(double value) { return std::abs(value) <= static_cast<double>(std::numeric_limits<float>::max()); }

// Leaves `out` alone on failure. 1e300 is a valid double but is refused before the cast.
bool parse_float(std::string_view word, float& out) {
  double value = 0.0;
  if (!parse_double(word, value) || !fits_float(value)) return false;
  out = static_cast<float>(value);
  return true;
}

// && runs left to right, so x is taken off `rest` before y.
bool parse_point(std::string_view& rest, ScriptCommand& c) {
  return parse_float(take_word(rest), c.x) && parse_float(take_word(rest), c.y);
}

// 540 passes and 540.5 does not: ScriptPlayer casts the side to int, which would drop the
// fraction.
bool is_screen_side(float side) {
  return side >= 1.0f && side <= static_cast<float>(k_largest_screen_side) && side == std::floor(side);
}

// Fills `c` from the words after the time; false when the line does not fit its command.
bool parse_command(std::string_view rest, ScriptCommand& c) {
  const std::string_view verb = take_word(rest);
  if (verb == "click") {
    c.kind = ScriptCommand::Kind::Click;
    c.name = std::string(trim(rest));  // object names may hold spaces: "Podium (20)"
    return !c.name.empty();
  }
  if (verb == "type") {
    // One word names the field, so the text may hold spaces.
    c.kind = ScriptCommand::Kind::Type;
    c.name = std::string(take_word(rest));
    // The text may be empty; playing such a command just clears the field.
    c.text = std::string(trim(rest));
    return !c.name.empty();
  }
  if (verb == "press") {
    c.kind = ScriptCommand::Kind::Press;
    c.name = std::string(trim(rest));
    return !c.name.empty();
  }
  if (verb == "down" || verb == "move") {
    c.kind = verb == "down" ? ScriptCommand::Kind::Down : ScriptCommand::Kind::Move;
    return parse_point(rest, c) && trim(rest).empty();
  }
  if (verb == "host") {
    c.kind = ScriptCommand::Kind::Host;
    c.name = std::string(take_word(rest));
    c.text = std::string(trim(rest));
    return !c.name.empty();
  }
  if (verb == "up") {
    c.kind = ScriptCommand::Kind::Up;
    // A bare "up" has no point, while "up 5" claims one and then fails in parse_point for want of
    // a y.
    c.has_point = !trim(rest).empty();
    return (!c.has_point || parse_point(rest, c)) && trim(rest).empty();
  }
  if (verb == "screen") {
    c.kind = ScriptCommand::Kind::Screen;
    return parse_point(rest, c) && is_screen_side(c.x) && is_screen_side(c.y) && trim(rest).empty();
  }
  if (verb == "video") {
    c.kind = ScriptCommand::Kind::Video;
    c.name = std::string(take_word(rest));
    // A recorded video may say how long it lasted in the session.
    if (c.name == "recorded" && !trim(rest).empty()) {
      double seconds = 0.0;
      // "recorded 2.5" sets a delay of 2.5 and a plain "recorded" leaves it unset. A word after
      // "auto" or "never" stays in `rest` and fails the check below.
      if (!parse_double(take_word(rest), seconds) || seconds < 0.0) return false;
      c.video_delay = seconds;
    }
    return (c.name == "auto" || c.name == "never" || c.name == "recorded") && trim(rest).empty();
  }
  if (verb == "step") {
    c.kind = ScriptCommand::Kind::Step;
    // A time stamp is refused because ScriptPlayer looks steps up by frame number.
    return c.by_frame && parse_double(take_word(rest), c.step) && c.step >= 0.0 && fits_float(c.step) &&
           trim(rest).empty();
  }
  if (verb == "quit") {
    c.kind = ScriptCommand::Kind::Quit;
    return trim(rest).empty();
  }
  return false;
}

}  // namespace

engine::Result<std::vector<ScriptCommand>> parse_script(std::string_view text, std::string_view source) {
  std::vector<ScriptCommand> commands;
  int line_number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = trim(text.substr(0, end));
    // A last line without '\n' leaves the text empty, which ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // file.
    ++line_number;
    if (line.empty() || line.front() == '#') continue;

    std::string_view rest = line;
    ScriptCommand command;
    if (!parse_stamp(take_word(rest), command) || !parse_command(rest, command))
      return engine::Error{"script " + std::string(source) + ":" + std::to_string(line_number) + ": cannot read '" +
                           std::string(line) + "'"};
    commands.push_back(std::move(command));
  }
  // "@5" sorts after "90" because timed commands form the front group. A "down" and an "up" both
  // at "@12" must keep their written order, which a plain sort would not promise.
  std::stable_sort(commands.begin(), commands.end(), [](const ScriptCommand& a, const ScriptCommand& b) {
    if (a.by_frame != b.by_frame) return !a.by_frame;
    return a.by_frame ? a.frame < b.frame : a.at < b.at;
  });
  return commands;
}

std::string exact_number(double value) {
  // Without a precision, to_chars writes the shortest text that reads back exactly. For a double
  // that is at most 24 characters, so 32 are enough and the error code needs no check.
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

engine::Result<std::vector<ScriptCommand>> load_script(const std::string& path) {
  engine::Result<std::string> text = engine::read_text_file(path);
  if (!text) return engine::Error{"script " + text.error()};
  return parse_script(*text, path);
}

}  // namespace app

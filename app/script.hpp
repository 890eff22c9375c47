#pragma once
// Timed input for headless runs, one command a line:
//   <seconds> click <object name> | down <x> <y> | move <x> <y> | up | host <method> [text] | quit
// Blank lines and lines starting with '#' are skipped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.hpp"

namespace app {

struct ScriptCommand {
  enum class Kind { Click, Down, Move, Up, Host, Quit };
  double at = 0.0;
  Kind kind = Kind::Quit;
  std::string name;  // the object to click, or the host method
  std::string text;  // the host message's argument
  float x = 0.0f;
  float y = 0.0f;
};

// In time order (stable for equal times); an unreadable line names the source and line number.
engine::Result<std::vector<ScriptCommand>> parse_script(std::string_view text, std::string_view source);
engine::Result<std::vector<ScriptCommand>> load_script(const std::string& path);

}  // namespace app

#pragma once
// Timed input, one command a line: a time, a verb and its arguments.
//   <seconds> | @<frame>   the time: seconds of real time since the start, or a frame number
//                          counted from 0 (what a recording writes)
//   click <object name> | type <object name> [text] | press <object name> | down <x> <y> | move <x> <y>
//   | up [<x> <y>] | host <method> [text]
//   | screen <width> <height> | video auto|never|recorded [<seconds>] | step <seconds> (frame-stamped only) | quit
// Blank lines and lines starting with '#' are skipped.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.hpp"

namespace app {

struct ScriptCommand {
  enum class Kind { Click, Type, Press, Down, Move, Up, Host, Screen, Video, Step, Quit };
  bool by_frame = false;  // stamped with `frame` rather than `at`
  double at = 0.0;
  std::uint64_t frame = 0;
  Kind kind = Kind::Quit;
  std::string name;  // the object to click, type into or press, the host method, or the video answer
  std::string text;  // the host message's argument, or the text typed
  float x = 0.0f;    // a point, or the screen's width and height
  float y = 0.0f;
  bool has_point = false;  // an `up` that says where
  double step = 0.0;       // a frame's time step, seconds
  std::optional<double> video_delay;  // how long a recorded video lasts, seconds
};

// Time-stamped commands in time order, then frame-stamped ones in frame order (both stable for
// equal stamps); an unreadable line names the source and line number.
engine::Result<std::vector<ScriptCommand>> parse_script(std::string_view text, std::string_view source);
engine::Result<std::vector<ScriptCommand>> load_script(const std::string& path);

// Writes `value` so that reading it back gives the same bits.
std::string exact_number(double value);

}  // namespace app

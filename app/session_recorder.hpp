#pragma once
// Writes a session as a script a headless run replays exactly: each frame's time step, the
// screen size and what the host shows when they change, the clicks drivers made, the host
// messages delivered and the pointer events the frame took in, all stamped with the frame's
// number (from 0).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "app/line_file.hpp"
#include "engine/core/result.hpp"

namespace engine {
class World;
}

namespace app {

class SessionRecorder {
 public:
  // Needs the world's input and host message services; replaces an existing file.
  static engine::Result<std::unique_ptr<SessionRecorder>> open(const std::string& path, engine::World& world,
                                                               std::uint32_t seed);
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // A driver clicked the named control, or typed into it, in this frame.
  void click(std::string_view name);
  void type(std::string_view name, std::string_view text);
  // After each frame, with the time step it ran.
  void frame_done(double step);
  // After the last frame: the replay stops where the session did.
  void finish();
  // True once a line could not be written.
  bool write_failed() const;

 private:
  SessionRecorder(std::unique_ptr<LineFile> file, engine::World& world) : file_(std::move(file)), world_(world) {}
  std::string stamp() const;
  // What the replay's host must show when it gives no answers of its own: the host screens, if
  // this session had them, and videos counting down as long as here, unless none showed.
  void write_host_setup(const std::string& at);

  std::unique_ptr<LineFile> file_;
  engine::World& world_;
  std::vector<std::string> lines_;  // this frame's clicks and host messages, in order
  engine::Vec2 screen_{0.0f};
  bool finished_ = false;
  std::string typed_;              // the focused field's text after the last frame
  bool typing_scripted_ = false;   // a driver's typing this frame, already written
  std::string video_;              // the last video line written
  bool screens_written_ = false;   // the replay's host screens are on
};

// Clicks the named control as a tap would, and records it when a session is being recorded.
bool click_control(engine::World& world, std::string_view name);
// Taps the named input field and replaces its text, as a player's keyboard would: the keys
// arrive at the next frame start. False when the tap gave no field the focus.
bool type_into_control(engine::World& world, std::string_view name, std::string_view text);
// The pointer goes down on the named control's centre, which it returns, and stays down until
// an `up`. Nothing for an unknown or hidden control.
std::optional<engine::Vec2> press_control(engine::World& world, std::string_view name);

}  // namespace app

#pragma once
// The host activity on a desktop: every call becomes one JSON line in the host log and "OutGame"
// asks the app to quit. There is no advert provider: no banner or interstitial shows, and a
// rewarded video pays at once (or never), as on a phone build without one. With screens on, it
// shows what a phone's provider would: the video counting down for the settings' delay of real
// time (closing it early grants nothing), the banner and the interstitial. The reward goes out
// through the world's engine::HostMessages.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/options.hpp"
#include "engine/core/result.hpp"
#include "engine/host/host.hpp"

namespace engine {
class World;
}

namespace app {

class DesktopHost final : public engine::Host {
 public:
  struct Settings {
    std::string log_path;  // empty: calls are not written anywhere
    VideoAnswer video = VideoAnswer::Auto;
    double video_delay = 1.0;  // seconds of real time the video on screen lasts
    std::function<void()> quit;
    bool screens = false;
    std::function<void(int milliseconds)> vibrate;  // null: the host log line only
  };

  // Fails when the host log cannot be opened; an existing log is replaced.
  static engine::Result<std::unique_ptr<DesktopHost>> create(engine::World& world, Settings settings);
  ~DesktopHost() override;
  // True once a line of the host log could not be written.
  bool write_failed() const;

  void call(std::string_view method, std::span<const std::int32_t> args) override;
  // Videos asked for from now on; one already granted still pays. Recorded turns the screens on;
  // a delay given replaces the settings' one.
  void set_video(VideoAnswer video, std::optional<double> delay = std::nullopt);
  // What a recording tells its replay, so that the replay's host shows what this one did.
  bool screens_on() const;
  VideoAnswer video() const;
  double video_delay() const;

 private:
  struct State;
  explicit DesktopHost(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace app

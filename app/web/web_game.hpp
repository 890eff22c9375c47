#pragma once
// The game in a browser page: the page's options in, services wired as on a desktop (with the
// page's store, sound and canvas, analytics handed to the page's script), the entry scene
// loaded, one frame per animation frame.
// With a moment (`at`), the page runs as the desktop's screenshot run does, so the same frame
// can be compared: 1/60 s frames, only the frame at the moment drawn, and nothing after it.
#include <filesystem>
#include <memory>
#include <optional>

#include "app/options.hpp"
#include "engine/core/result.hpp"
#include "engine/core/world.hpp"

namespace app {
class Bot;
}

namespace app::web {

class GamePage;

class WebGame {
 public:
  // Only the options that mean something in a page are taken: seed, bot, at, video, video-delay,
  // host-screens, scene.
  static engine::Result<std::unique_ptr<WebGame>> create(const Options& options, const std::filesystem::path& assets);
  ~WebGame();
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  // One frame; false once the game quit or the moment was reached.
  bool run_frame();
  // Hands the page's script the active buttons, each by name and where it is in page pixels, as
  // Module.skyvane.buttons: a browser test taps them and checks they are clear of the insets.
  void report_buttons();

 private:
  explicit WebGame(const Options& options);
  bool run_to_moment();
  void report_drawn();

  engine::World world_;
  std::unique_ptr<GamePage> page_;
  std::unique_ptr<Bot> bot_;
  std::optional<double> moment_;
  bool quit_ = false;
  bool drawn_ = false;
};

}  // namespace app::web

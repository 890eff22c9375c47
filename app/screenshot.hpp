#pragma once
// One frame of a headless run drawn offscreen and written as a PNG, so scripts, the bot and
// the tests can see what a player would. Only the chosen frame is drawn: the frames before it
// run as fast as any headless frame.
#include <filesystem>
#include <memory>

#include "engine/core/result.hpp"
#include "engine/view/renderer.hpp"
#include "platform/offscreen_gl.hpp"

namespace engine {
class World;
}

namespace app {

class Screenshot {
 public:
  struct Settings {
    std::filesystem::path file;
    double at = 0.0;  // seconds of the run's clock
    int width = 540;
    int height = 960;
  };

  // Fails with one line when no offscreen context opens or the renderer cannot start.
  static engine::Result<std::unique_ptr<Screenshot>> open(engine::World& world, Settings settings,
                                                          const std::filesystem::path& assets);
  ~Screenshot();
  Screenshot(const Screenshot&) = delete;
  Screenshot& operator=(const Screenshot&) = delete;

  // Before each frame: the frame whose end first reaches the moment is the one drawn.
  void before_frame(double step);
  // After each frame: once the picture is written, the run is over.
  bool taken() const { return taken_; }
  engine::Result<void> after_frame();

 private:
  Screenshot(engine::World& world, Settings settings, std::unique_ptr<platform::OffscreenGl> gl);

  engine::World& world_;
  Settings settings_;
  std::unique_ptr<platform::OffscreenGl> gl_;
  std::unique_ptr<engine::Renderer> renderer_;
  bool armed_ = false;
  bool taken_ = false;
};

}  // namespace app

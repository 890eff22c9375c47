#pragma once
// The game process: options in, services wired, the entry scene loaded, frames run.
#include <filesystem>
#include <memory>

#include "app/game_services.hpp"
#include "app/options.hpp"
#include "engine/core/result.hpp"

namespace engine {
class World;
}

namespace app {

class GameApp {
 public:
  // A phone's activity, as the game's host.
  using HostMaker = app::HostMaker;

  // Fails with one line (a file that cannot be opened, a broken config or script) before anything
  // runs. Without a host maker the desktop host stands in for the phone.
  static engine::Result<std::unique_ptr<GameApp>> create(const Options& options,
                                                         const std::filesystem::path& assets,
                                                         const HostMaker& make_host = {});
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Runs frames until something quits or the frame limit is reached; the process exit status.
  int run();
  // One frame as run() runs them, in the window when there is one; false once something quit.
  bool run_frame();
  // For benchmarks and tests that drive the frames themselves.
  engine::World& world();

 private:
  struct State;
  explicit GameApp(const Options& options);
  std::unique_ptr<State> state_;
};

// The preference store a run uses when none is given: the per-user data folder.
std::filesystem::path default_store_path();

}  // namespace app

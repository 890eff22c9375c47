#include "bench/bot_game.hpp"

#include <unistd.h>

#include <string>

namespace bench {

engine::Result<std::unique_ptr<BotGame>> BotGame::start(const std::string& name, bool headless) {
  // The process id keeps benchmark runs side by side on one machine off each other's store.
  const auto store =
      std::filesystem::temp_directory_path() / ("skyvane-" + name + "-" + std::to_string(getpid()) + ".db");
  std::filesystem::remove(store);
  std::unique_ptr<BotGame> game(new BotGame(store));
  app::Options options;
  options.headless = headless;
  options.bot = true;
  options.store = store.string();
  options.log = "/dev/null";
  options.results = "/dev/null";
  auto app = app::GameApp::create(options, SKYVANE_ASSETS_DIR);
  if (!app) return engine::Error{app.error()};
  game->app_ = std::move(app.value());
  return game;
}

BotGame::~BotGame() {
  app_.reset();  // closes the store before its file goes
  std::filesystem::remove(store_);
}

}  // namespace bench

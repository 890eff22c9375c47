#pragma once
// The game as the bot plays it, on a fresh preference store of its own, for benchmarks that
// time the real game scene. The store goes again with the game.
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.hpp"
#include "engine/core/result.hpp"

namespace bench {

class BotGame {
 public:
  // `name` keeps the store apart from other benchmarks' stores.
  static engine::Result<std::unique_ptr<BotGame>> start(const std::string& name, bool headless = true);
  BotGame(const BotGame&) = delete;
  BotGame& operator=(const BotGame&) = delete;
  ~BotGame();

  app::GameApp& app() { return *app_; }

 private:
  explicit BotGame(std::filesystem::path store) : store_(std::move(store)) {}
  std::filesystem::path store_;
  std::unique_ptr<app::GameApp> app_;
};

}  // namespace bench

/*
 * Turns the command line into options, creates the game and runs it. Bad options and a failed
 * start print one line on standard error and exit with 2; otherwise the status is the one run()
 * returns.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "app/options.hpp"

namespace {

// Exit status for anything wrong with how the game was started.
constexpr int k_usage_error = 2;

}  // namespace

int main(int argc, char** argv) {
  // Skips argv[0], the program's name.
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto options = app::parse_options(args);
  if (!options) {
    std::fprintf(stderr, "skyvane: %s\n", options.error().c_str());
    return k_usage_error;
  }
  const app::Options& chosen = options.value();
  const std::string& assets = chosen.assets;
  auto game = app::GameApp::create(chosen, assets.empty() ? SKYVANE_ASSETS_DIR : assets);
  if (!game) {
    std::fprintf(stderr, "skyvane: %s\n", game.error().c_str());
    return k_usage_error;
  }
  return game.value()->run();
}

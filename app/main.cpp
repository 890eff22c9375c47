#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "app/options.hpp"

namespace {

// Exit status for anything wrong with how the game was started.
constexpr int k_usage_error = 2;
// Levels the bot plays for someone who asked for a window, until the game has one.
constexpr int k_windowless_levels = 3;

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto options = app::parse_options(args);
  if (!options) {
    std::fprintf(stderr, "skyvane: %s\n", options.error().c_str());
    return k_usage_error;
  }
  app::Options& chosen = options.value();
  if (!chosen.headless) {
    // Better a short game to watch in the terminal than a process that silently never ends.
    std::fprintf(stderr, "skyvane: there is no window yet; the bot plays %d levels headless (--headless to drive it)\n",
                 k_windowless_levels);
    chosen.headless = chosen.bot = true;
    if (!chosen.levels) chosen.levels = k_windowless_levels;
  }
  const std::string& assets = chosen.assets;
  auto game = app::GameApp::create(chosen, assets.empty() ? SKYVANE_ASSETS_DIR : assets);
  if (!game) {
    std::fprintf(stderr, "skyvane: %s\n", game.error().c_str());
    return k_usage_error;
  }
  return game.value()->run();
}

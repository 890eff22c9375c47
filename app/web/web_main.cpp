// The game's page: reads the options from the page's address (`?seed=7&bot`, each name a
// desktop option without its dashes), starts the game and runs a frame per animation frame.
// A problem is one line, on the page and in the console.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/web/web_game.hpp"
#include "engine/core/log.hpp"

namespace {

// Where the page's preloaded files are.
constexpr const char* k_assets = "/assets";

// clang-format off
// The address's query as desktop arguments, in JSON so no name or value can split another.
EM_JS(char*, page_arguments, (), {
  var args = [];
  new URLSearchParams(location.search).forEach(function(value, name) {
    args.push("--" + name);
    if (value !== "") args.push(value);
  });
  return new_text(JSON.stringify(args));
});

// Decoded as the page decodes UTF-8, a byte that is no text shows as U+FFFD; stdio's decoding
// would join it with the bytes after it into another character.
EM_JS(void, log_line, (int error, const char* line, int size), {
  const text = new TextDecoder().decode(HEAPU8.subarray(line, line + size));
  if (error)
    console.error("error: " + text);
  else
    console.log(text);
});

EM_JS(void, show_problem, (const char* line), {
  const text = UTF8ToString(line);
  Module.skyvane.problem = text;
  const shown = document.getElementById("problem");
  if (shown) {
    shown.textContent = text;
    shown.hidden = false;
  }
});
// clang-format on

std::vector<std::string> arguments() {
  char* text = page_arguments();
  const auto parsed = nlohmann::json::parse(text, nullptr, false);
  std::free(text);
  return parsed.is_array() ? parsed.get<std::vector<std::string>>() : std::vector<std::string>{};
}

void fail(const std::string& problem) {
  const std::string line = "skyvane: " + problem;
  std::fprintf(stderr, "%s\n", line.c_str());
  show_problem(line.c_str());
}

// The page's one game, once it runs.
app::web::WebGame* g_game = nullptr;

void frame(void* game) {
  if (!static_cast<app::web::WebGame*>(game)->run_frame()) emscripten_cancel_main_loop();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void skyvane_list_buttons() {
  if (g_game) g_game->report_buttons();
}

int main() {
  // The console is the page's debug log.
  engine::set_log_sink([](engine::LogLevel level, std::string_view line) {
    log_line(level == engine::LogLevel::Error, line.data(), static_cast<int>(line.size()));
  });
  auto options = app::parse_flags(arguments());
  if (!options) {
    fail(options.error());
    return 0;
  }
  auto game = app::web::WebGame::create(options.value(), k_assets);
  if (!game) {
    fail(game.error());
    return 0;
  }
  // The game lives as long as the page: the loop never returns here.
  g_game = game.value().release();
  emscripten_set_main_loop_arg(frame, g_game, 0, EM_TRUE);
  return 0;
}

#include "app/game_app.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/analytics_sink.hpp"
#include "app/bot.hpp"
#include "app/desktop_host.hpp"
#include "app/run_reporter.hpp"
#include "app/script_player.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/data/preference_store.hpp"
#include "engine/host/host_messages.hpp"
#include "engine/pool/object_pool.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/flow/game_config.hpp"
#include "game/flow/register_game.hpp"
#include "game/host/analytics.hpp"
#include "game/host/current_world.hpp"

namespace app {
namespace {

constexpr double k_frame_delta = 1.0 / 60.0;
constexpr const char* k_store_file = "skyvane/prefs.db";
constexpr const char* k_config_file = "config/game.json";

engine::Result<> route_log(const std::string& path) {
  if (path.empty()) return {};
  auto file = std::make_shared<std::ofstream>(path, std::ios::app);
  if (!*file) return engine::Error{"cannot open the log file " + path};
  engine::set_log_sink([file](engine::LogLevel level, std::string_view line) {
    *file << (level == engine::LogLevel::Error ? "error: " : "") << line << '\n';
    file->flush();
  });
  return {};
}

}  // namespace

std::filesystem::path default_store_path() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / k_store_file;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local/share" / k_store_file;
}

struct GameApp::State {
  explicit State(std::uint32_t seed) : world(seed), current(world) {}
  engine::World world;
  ZandrelSkyvane::CurrentWorld current;
  std::unique_ptr<ScriptPlayer> script;
  std::unique_ptr<Bot> bot;
  std::unique_ptr<RunReporter> reporter;
  std::unique_ptr<std::ofstream> results;
  std::optional<int> frames;
  std::optional<int> levels;
  int finished_runs = 0;
  bool quit = false;
};

GameApp::GameApp(const Options& options) : state_(std::make_unique<State>(options.seed)) {
  state_->frames = options.frames;
  state_->levels = options.levels;
}

GameApp::~GameApp() { engine::set_log_sink(nullptr); }

engine::Result<std::unique_ptr<GameApp>> GameApp::create(const Options& options,
                                                         const std::filesystem::path& assets) {
  if (auto routed = route_log(options.log); !routed) return engine::Error{routed.error()};
  std::unique_ptr<GameApp> app(new GameApp(options));
  State& p = *app->state_;
  engine::World& world = p.world;
  auto quit = [&p] { p.quit = true; };

  // The script's hook goes first so a scripted press is latched by Input in the same frame.
  if (!options.script.empty()) {
    auto commands = load_script(options.script);
    if (!commands) return engine::Error{commands.error()};
    p.script = std::make_unique<ScriptPlayer>(world, std::move(commands.value()), ScriptPlayer::Controls{quit, {}});
  }

  if (options.bot) p.bot = std::make_unique<Bot>(world);
  if (!options.results.empty()) {
    p.results = std::make_unique<std::ofstream>(options.results, std::ios::app);
    if (!*p.results) return engine::Error{"cannot open the results file " + options.results};
  }
  p.reporter = std::make_unique<RunReporter>(world, [&p](const RunRecord& record) {
    std::ostream& out = p.results ? *p.results : std::cout;
    out << to_json_line(record) << std::endl;
    if (p.levels && ++p.finished_runs >= *p.levels) p.quit = true;
  });

  auto store = engine::PreferenceStore::open(options.store.empty() ? default_store_path()
                                                                    : std::filesystem::path(options.store));
  if (!store) return engine::Error{store.error()};
  world.services().add(std::move(store.value()));
  world.services().emplace<engine::Resources>(world, assets.string());
  world.services().emplace<engine::ObjectPool>(world);
  world.services().emplace<engine::HostMessages>(world);
  world.services().emplace<engine::UiSystem>(world);

  auto host = DesktopHost::create(world, {options.host_log, options.video, options.video_delay, quit});
  if (!host) return engine::Error{host.error()};
  world.services().add<engine::Host>(std::move(host.value()));
  if (!options.events.empty()) {
    auto sink = AnalyticsSink::open(options.events);
    if (!sink) return engine::Error{sink.error()};
    world.services().add<ZandrelSkyvane::Analytics>(std::move(sink.value()));
  }

  auto config = ZandrelSkyvane::load_game_config(assets / k_config_file);
  if (!config) return engine::Error{config.error()};
  if (auto registered = ZandrelSkyvane::register_game(world, config.value()); !registered)
    return engine::Error{registered.error()};
  return app;
}

engine::World& GameApp::world() { return state_->world; }

int GameApp::run() {
  State& p = *state_;
  for (int frame = 0; !p.quit && (!p.frames || frame < *p.frames); ++frame) p.world.run_frame(k_frame_delta);
  return 0;
}

}  // namespace app

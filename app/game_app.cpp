/*
 * Builds one process from its options and then drives it frame by frame. Creation goes through
 * script, window, log, output files, services, entry scene, recorder and screenshot in that order,
 * and the first failure is returned as the error. The callbacks made here do not stop anything
 * themselves; they set a shared quit flag that the frame loop reads. A frame settles its time step
 * first and hands the same step to the screenshot, the world and the recorder.
 */
#include "app/game_app.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

#include "app/analytics_sink.hpp"
#include "app/balance_report.hpp"
#include "app/bot.hpp"
#include "app/desktop_host.hpp"
#include "app/game_services.hpp"
#include "app/game_window.hpp"
#include "app/line_file.hpp"
#include "app/mixer_audio_backend.hpp"
#include "app/run_reporter.hpp"
#include "app/screenshot.hpp"
#include "app/script_player.hpp"
#include "app/session_recorder.hpp"
#include "app/sqlite_preference_store.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/host/analytics.hpp"

namespace app {
namespace {

// Headless frames advance by this fixed step unless a script gives another, so game time does not
// depend on how fast the machine runs them.
constexpr double k_frame_delta = 1.0 / 60.0;
constexpr const char* k_store_file = "skyvane/prefs.db";

// The debug log beside the store: a player's terminal is not a debug console.
constexpr const char* k_window_log_file = "skyvane.log";

// Errors also reach the terminal when `errors_to_terminal`: the log file may never be read.
// Null when the log stays on standard error.
engine::Result<std::shared_ptr<LineFile>> route_log(const std::filesystem::path& path, bool errors_to_terminal) {
  if (path.empty()) return std::shared_ptr<LineFile>();
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  auto opened = LineFile::open(path, std::ios::app, "the log file");
  if (!opened) return engine::Error{opened.error()};
  std::shared_ptr<LineFile> file = std::move(opened.value());
  // The sink holds its own share of the file, which therefore stays open while the sink is
  // installed, whatever becomes of the returned pointer.
  engine::set_log_sink([file, errors_to_terminal](engine::LogLevel level, std::string_view line) {
    const bool error = level == engine::LogLevel::Error;
    file->write((error ? "error: " : "") + std::string(line));
    if (error && errors_to_terminal)
      std::fprintf(stderr, "skyvane: %.*s\n", static_cast<int>(line.size()), line.data());
  });
  return file;
}

std::filesystem::path store_path(const Options& options) {
  return options.store.empty() ? default_store_path() : std::filesystem::path(options.store);
}

// A given path wins; a headless run without one yields an empty path, which keeps the log on
// standard error. A window with its store at /tmp/a/prefs.db and no log path writes to
// /tmp/a/skyvane.log.
std::filesystem::path log_path(const Options& options) {
  if (!options.log.empty() || options.headless) return options.log;
  return store_path(options).parent_path() / k_window_log_file;
}

// Sound in a window; headless runs stay silent, and so does a window with no audio device.
std::unique_ptr<MixerAudioBackend> open_window_audio(GameWindow& window) {
  std::string error;
  auto audio = MixerAudioBackend::open(error);
  if (!audio) {
    engine::log_debug("no audio device (" + error + "): the game plays silently");
    return nullptr;
  }
  window.set_audio(audio.get());
  return audio;
}

}  // namespace

// An empty variable counts as unset. With XDG_DATA_HOME unset and HOME=/home/u the store is
// /home/u/.local/share/skyvane/prefs.db; with neither set it lies under the working directory.
std::filesystem::path default_store_path() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / k_store_file;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local/share" / k_store_file;
}

// The world is declared first and so destroyed last, after the script, bot, reporter and window
// that were built on it. The plain pointers for host, events and recorder refer to objects handed
// to the world's services.
struct GameApp::State {
  explicit State(std::uint32_t seed) : world(seed) {}
  engine::World world;
  std::unique_ptr<ScriptPlayer> script;
  std::unique_ptr<Bot> bot;
  std::unique_ptr<RunReporter> reporter;
  std::unique_ptr<LineFile> results;
  std::unique_ptr<LineFile> report;
  std::shared_ptr<LineFile> log;
  DesktopHost* host = nullptr;
  AnalyticsSink* events = nullptr;
  std::unique_ptr<GameWindow> window;
  SessionRecorder* recorder = nullptr;
  std::unique_ptr<Screenshot> shot;
  std::optional<int> frames;
  std::optional<int> levels;
  int finished_runs = 0;
  bool quit = false;
  int exit_status = 0;
};

GameApp::GameApp(const Options& options) : state_(std::make_unique<State>(options.seed)) {
  state_->frames = options.frames;
  state_->levels = options.levels;
}

// Removes the log sink before the members go. This also covers a failed create, since the app
// object exists from its first line.
GameApp::~GameApp() { engine::set_log_sink(nullptr); }

engine::Result<std::unique_ptr<GameApp>> GameApp::create(const Options& options,
                                                         const std::filesystem::path& assets,
                                                         const HostMaker& make_host) {
  std::unique_ptr<GameApp> app(new GameApp(options));
  State& p = *app->state_;
  engine::World& world = p.world;
  // Setting the flag ends the run after the current frame, not in the middle of it. The captured
  // reference stays valid when the app pointer is moved, because State lives on the heap.
  auto quit = [&p] { p.quit = true; };

  if (!options.script.empty()) {
    auto commands = load_script(options.script);
    if (!commands) return engine::Error{commands.error()};
    auto video = [&p](VideoAnswer answer, std::optional<double> delay) {
      // Looked up on each call, since the host is added after the script player is made; with a
      // host of another type the command does nothing.
      if (auto* host = dynamic_cast<DesktopHost*>(p.world.services().find<engine::Host>()))
        host->set_video(answer, delay);
    };
    p.script = std::make_unique<ScriptPlayer>(world, std::move(commands.value()), ScriptPlayer::Controls{quit, video});
  }
  if (!options.headless) {
    auto window = GameWindow::open(world, {options.width, options.height}, assets);
    if (!window) return engine::Error{window.error()};
    p.window = std::move(window.value());
  }
  // Only now: a run refused for want of a display leaves no log file behind.
  auto routed = route_log(log_path(options), !options.headless);
  if (!routed) return engine::Error{routed.error()};
  p.log = std::move(routed.value());

  if (options.bot) p.bot = std::make_unique<Bot>(world, !options.report.empty());
  if (options.results.empty()) {
    p.results = LineFile::standard_output("the results");
  } else {
    // Results are appended to what earlier runs left, while the report below starts empty so that
    // its header comes once, on top.
    auto results = LineFile::open(options.results, std::ios::app, "the results file");
    if (!results) return engine::Error{results.error()};
    p.results = std::move(results.value());
  }
  if (!options.report.empty()) {
    auto report = LineFile::open(options.report, std::ios::trunc, "the report file");
    if (!report) return engine::Error{report.error()};
    p.report = std::move(report.value());
    p.report->write(balance_csv_header());
  }
  p.reporter = std::make_unique<RunReporter>(world, [&p](const RunRecord& record) {
    p.results->write(to_json_line(record));
    if (p.report) p.report->write(to_csv_line(record));
    // With a limit of 3 the third finished run sets the flag; without a limit runs are not
    // counted.
    if (p.levels && ++p.finished_runs >= *p.levels) p.quit = true;
  });

  auto store = SqlitePreferenceStore::open(store_path(options));
  if (!store) return engine::Error{store.error()};
  GameApp::HostMaker host = make_host;
  if (!host) {
    DesktopHost::Settings settings{
        options.host_log, options.video, options.video_delay, quit, options.host_screens, {}};
    if (p.window) settings.vibrate = [&p](int milliseconds) { p.window->vibrate(milliseconds); };
    host = desktop_host_maker(std::move(settings));
  }
  std::unique_ptr<MixerAudioBackend> audio;
  if (p.window) audio = open_window_audio(*p.window);
  if (auto added = add_game_services(world, std::move(store.value()), assets, std::move(audio), host); !added)
    return engine::Error{added.error()};
  // Null when the host maker supplied some other kind of host; run() then has no host log to
  // check.
  p.host = dynamic_cast<DesktopHost*>(world.services().find<engine::Host>());
  if (!options.events.empty()) {
    auto sink = AnalyticsSink::open(options.events);
    if (!sink) return engine::Error{sink.error()};
    // Taken before the move: the services own the sink from then on, and run() still asks it about
    // failed writes.
    p.events = sink.value().get();
    world.services().add<ZandrelSkyvane::Analytics>(std::move(sink.value()));
  }
  if (auto started = start_game(world, assets, options.scene); !started) return engine::Error{started.error()};
  if (!options.record.empty()) {
    auto recorder = SessionRecorder::open(options.record, world, options.seed);
    if (!recorder) return engine::Error{recorder.error()};
    p.recorder = &world.services().add(std::move(recorder.value()));
  }
  if (!options.screenshot.empty()) {
    auto shot = Screenshot::open(world, {options.screenshot, options.at.value_or(0.0), options.width, options.height},
                                 assets);
    if (!shot) return engine::Error{shot.error()};
    p.shot = std::move(shot.value());
  }
  return app;
}

engine::World& GameApp::world() { return state_->world; }

bool GameApp::run_frame() {
  State& p = *state_;
  if (p.quit || (p.window && !p.window->pump())) return false;
  double step = p.window ? p.window->clock_step() : k_frame_delta;
  // A step from the script replaces the window's or the fixed one, so it must be settled before
  // the shot, the world and the recorder are given it.
  if (p.script)
    if (const auto scripted = p.script->before_frame()) step = *scripted;
  if (p.shot) p.shot->before_frame(step);
  p.world.run_frame(step);
  if (p.recorder) p.recorder->frame_done(step);
  if (p.window) p.window->present();
  if (p.shot) {
    if (auto written = p.shot->after_frame(); !written) {
      // A log file may never be read; the terminal must hear why the run failed.
      if (p.log) std::fprintf(stderr, "skyvane: %s\n", written.error().c_str());
      engine::log_error(written.error());
      p.exit_status = 1;
    }
    if (p.shot->taken()) p.quit = true;
  }
  return !p.quit;
}

int GameApp::run() {
  State& p = *state_;
  // Wide enough that a run without --frames never wraps its count.
  for (std::uint64_t frame = 0; !p.frames || frame < static_cast<std::uint64_t>(*p.frames); ++frame)
    if (!run_frame()) break;
  // Finished before the write checks below, so that a failure in its last lines still counts.
  if (p.recorder) p.recorder->finish();
  // A screenshot that was asked for but not taken makes the run fail, for example when the frame
  // limit came first.
  if (p.shot && !p.shot->taken()) {
    engine::log_error("the run ended before the screenshot's moment came");
    return 1;
  }
  // Each failed file has said so once, as it happened.
  const bool lost_lines = p.results->failed() || (p.report && p.report->failed()) || (p.log && p.log->failed()) ||
                          (p.host && p.host->write_failed()) || (p.events && p.events->write_failed()) ||
                          (p.recorder && p.recorder->write_failed());
  // Lost lines raise a status of 0 to 1; a status that is already higher is kept.
  return lost_lines ? std::max(p.exit_status, 1) : p.exit_status;
}

}  // namespace app

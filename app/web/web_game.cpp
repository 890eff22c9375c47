#include "app/web/web_game.hpp"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include "app/analytics_sink.hpp"
#include "app/bot.hpp"
#include "app/frame_moment.hpp"
#include "app/game_services.hpp"
#include "app/web/game_page.hpp"
#include "app/web/local_storage_store.hpp"
#include "app/web/openal_audio_backend.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"

namespace app::web {
namespace {

constexpr double k_frame_delta = 1.0 / 60.0;

// What the page's script and a browser test can see of the run.
// clang-format off
EM_JS(void, report_first_frame, (), {
  Module.skyvane.firstFrameMs = performance.now();
  Module.skyvane.onFirstFrame();
});
EM_JS(void, report_held, (double at), { Module.skyvane.heldAt = at; });
// Canvas pixels to page pixels.
EM_JS(void, report_button_list, (const char* json), {
  const box = Module.canvas.getBoundingClientRect();
  const ratio = Module.canvas.width / box.width;
  Module.skyvane.buttons = JSON.parse(UTF8ToString(json)).map(function(b) {
    return {name: b.name, x: box.left + b.x / ratio, y: box.top + b.y / ratio, width: b.width / ratio,
            height: b.height / ratio};
  });
});
// The analytics lines, for the page's script to forward.
EM_JS(void, report_event, (const char* line), { Module.skyvane.events.push(UTF8ToString(line)); });
// clang-format on

// Everything else a desktop run takes names files, windows or frame counts a page has not got.
engine::Result<> check_page_options(const Options& o) {
  Options usable;
  usable.seed = o.seed;
  usable.bot = o.bot;
  usable.at = o.at;
  usable.video = o.video;
  usable.video_delay = o.video_delay;
  usable.host_screens = o.host_screens;
  usable.scene = o.scene;
  if (usable != o)
    return engine::Error{"a page takes only the options seed, bot, at, video, video-delay, host-screens and scene"};
  return {};
}

}  // namespace

WebGame::WebGame(const Options& options) : world_(options.seed), moment_(options.at) {}

WebGame::~WebGame() = default;

engine::Result<std::unique_ptr<WebGame>> WebGame::create(const Options& options, const std::filesystem::path& assets) {
  if (auto usable = check_page_options(options); !usable) return engine::Error{usable.error()};
  std::unique_ptr<WebGame> game(new WebGame(options));
  WebGame& g = *game;
  auto page = GamePage::open(g.world_, assets, !g.moment_);
  if (!page) return engine::Error{page.error()};
  g.page_ = std::move(page.value());

  std::string error;
  auto audio = OpenAlAudioBackend::open(error);
  if (audio)
    g.page_->set_audio(audio.get());
  else
    engine::log_debug("no audio (" + error + "): the game plays silently");
  DesktopHost::Settings host{
      {}, options.video, options.video_delay, [&g] { g.quit_ = true; }, options.host_screens, {}};
  // As headless, a run to a moment only notes its vibrations in the host log it does not have.
  if (!g.moment_) host.vibrate = [&g](int milliseconds) { g.page_->vibrate(milliseconds); };
  if (auto added =
          add_game_services(g.world_, LocalStorageStore::open(), assets, std::move(audio), desktop_host_maker(host));
      !added)
    return engine::Error{added.error()};
  g.world_.services().add<ZandrelSkyvane::Analytics>(
      AnalyticsSink::to([](const std::string& line) { report_event(line.c_str()); }));
  if (auto started = start_game(g.world_, assets, options.scene); !started) return engine::Error{started.error()};
  if (options.bot) g.bot_ = std::make_unique<Bot>(g.world_, /*buys_upgrades=*/false);
  return game;
}

bool WebGame::run_frame() {
  if (quit_) return false;
  page_->before_frame();
  if (moment_) return run_to_moment();
  world_.run_frame(page_->clock_step());
  page_->draw();
  report_drawn();
  return !quit_;
}

bool WebGame::run_to_moment() {
  // The frames before it run as fast as headless ones, all in this animation frame.
  while (!quit_ && !frame_reaches(world_.time().real_time, k_frame_delta, *moment_))
    world_.run_frame(k_frame_delta);
  page_->start_drawing();
  world_.run_frame(k_frame_delta);
  page_->draw();
  report_drawn();
  report_held(world_.time().real_time);
  return false;
}

void WebGame::report_buttons() {
  nlohmann::json list = nlohmann::json::array();
  for (engine::Button* button : world_.find_objects_of_type<engine::Button>()) {
    const engine::Rect r = engine::RectTransform::of(button->game_object()).screen_rect();
    list.push_back({{"name", button->game_object().name()}, {"x", r.x}, {"y", r.y}, {"width", r.width},
                    {"height", r.height}});
  }
  report_button_list(list.dump().c_str());
}

void WebGame::report_drawn() {
  if (drawn_) return;
  drawn_ = true;
  report_first_frame();
}

}  // namespace app::web

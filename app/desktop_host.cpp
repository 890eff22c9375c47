/*
 * Stands in for a phone's activity: a call made by name is written to the log, if there is one,
 * then matched against the few names that have an effect here. A rewarded video either posts its
 * reward at once or sets an end time that a frame-start hook watches. The hook, the calls and the
 * screens' close callback share one State, which holds that end time.
 */
#include "app/desktop_host.hpp"

#include <cmath>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/host_screens.hpp"
#include "app/line_file.hpp"
#include "engine/core/saturate.hpp"
#include "engine/core/world.hpp"
#include "engine/host/host_messages.hpp"

namespace app {
namespace {

constexpr const char* k_bridge_object = "KorvatAdsManager";
constexpr const char* k_reward_message = "VideoRewardCallBack";
constexpr const char* k_reward_argument = "1";
constexpr std::string_view k_show_video = "ShowVideo";
constexpr std::string_view k_quit = "OutGame";
constexpr std::string_view k_show_banner = "ShowBanner";
constexpr std::string_view k_close_banner = "VisableBanner";
constexpr std::string_view k_show_interstitial = "ShowChaPing";
constexpr std::string_view k_vibrate = "vibrate";

}  // namespace

struct DesktopHost::State {
  State(engine::World& w, Settings s) : world(w), settings(std::move(s)) {}

  void use_screens() {
    // Closed early, a video grants nothing, as a refused one.
    if (!screens) screens = std::make_unique<HostScreens>(world, [this] { video_ends.reset(); });
  }

  void post_reward() {
    if (engine::HostMessages* messages = world.services().find<engine::HostMessages>())
      messages->post(k_bridge_object, k_reward_message, k_reward_argument);
  }

  // Frame-start check: the video on screen counts down and pays when watched to the end.
  void run_video_screen() {
    if (!video_ends) return;
    const double left = *video_ends - world.time().real_time;
    if (left > 0.0) {
      // Rounded up to whole seconds still to go: 2.5 s left shows 3 and 0.4 s left shows 1.
      screens->show_video(engine::saturate_int32(std::ceil(left)));
      return;
    }
    // Cleared first, so the next frame finds no video and the reward is not posted twice.
    video_ends.reset();
    screens->hide_video();
    // A replay's answers come from its script.
    if (settings.video == VideoAnswer::Auto) post_reward();
  }

  void show_video() {
    if (settings.video == VideoAnswer::Never) return;
    // With nothing to show, the host is the phone build without an advert provider: it pays at
    // once, and the game hears of it at the next frame, as of any host message.
    if (!screens) {
      if (settings.video == VideoAnswer::Auto) post_reward();
      return;
    }
    // Asking again during a video overwrites the end time and so restarts the countdown. The check
    // runs at once to show the count without waiting for the next frame; a delay of 0 ends the
    // video inside this call.
    video_ends = world.time().real_time + settings.video_delay;
    run_video_screen();
  }

  engine::World& world;
  Settings settings;
  std::unique_ptr<HostScreens> screens;
  std::optional<double> video_ends;  // real time at which the video on screen has been watched
  std::unique_ptr<LineFile> log;
  // Declared last, so destroyed first: its callback uses the members above through a plain
  // pointer.
  engine::FrameHook hook;
};

engine::Result<std::unique_ptr<DesktopHost>> DesktopHost::create(engine::World& world, Settings settings) {
  auto state = std::make_unique<State>(world, std::move(settings));
  if (!state->settings.log_path.empty()) {
    auto log = LineFile::open(state->settings.log_path, std::ios::out | std::ios::trunc, "the host log");
    if (!log) return engine::Error{log.error()};
    state->log = std::move(log.value());
  }
  if (state->settings.screens) state->use_screens();
  // Registered even with the screens off, because set_video may turn them on later. Until then no
  // end time is set, so the callback returns before it touches the missing screens.
  state->hook = world.on_frame_start(engine::FramePhase::host_replies, [s = state.get()] { s->run_video_screen(); });
  return std::unique_ptr<DesktopHost>(new DesktopHost(std::move(state)));
}

DesktopHost::DesktopHost(std::unique_ptr<State> state) : state_(std::move(state)) {}

DesktopHost::~DesktopHost() = default;

bool DesktopHost::write_failed() const { return state_->log && state_->log->failed(); }

void DesktopHost::set_video(VideoAnswer video, std::optional<double> delay) {
  state_->settings.video = video;
  if (delay) state_->settings.video_delay = *delay;
  if (video == VideoAnswer::Recorded) state_->use_screens();
}

bool DesktopHost::screens_on() const { return state_->screens != nullptr; }

VideoAnswer DesktopHost::video() const { return state_->settings.video; }

double DesktopHost::video_delay() const { return state_->settings.video_delay; }

void DesktopHost::call(std::string_view method, std::span<const std::int32_t> args) {
  if (state_->log) {
    nlohmann::ordered_json line;
    line["method"] = method;
    line["args"] = nlohmann::ordered_json::array();
    for (const std::int32_t a : args) line["args"].push_back(a);
    // Compact, on one line; bytes that are not valid UTF-8 are replaced, where the default would
    // throw.
    state_->log->write(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  }
  State& s = *state_;
  // A name that matches nothing, or whose handler or screens are absent, has no effect beyond the
  // log line.
  if (method == k_show_video)
    s.show_video();
  else if (method == k_quit && s.settings.quit)
    s.settings.quit();
  else if (method == k_vibrate && s.settings.vibrate && !args.empty())
    s.settings.vibrate(args.front());
  else if (s.screens && (method == k_show_banner || method == k_close_banner))
    s.screens->show_banner(method == k_show_banner);
  else if (s.screens && method == k_show_interstitial)
    s.screens->show_interstitial();
}

}  // namespace app

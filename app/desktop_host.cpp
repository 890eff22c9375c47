#include "app/desktop_host.hpp"

#include <algorithm>
#include <fstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "engine/host/host_messages.hpp"

namespace app {
namespace {

constexpr const char* k_bridge_object = "KorvatAdsManager";
constexpr const char* k_reward_message = "VideoRewardCallBack";
constexpr const char* k_reward_argument = "1";
constexpr std::string_view k_show_video = "ShowVideo";
constexpr std::string_view k_quit = "OutGame";

}  // namespace

struct DesktopHost::State {
  State(engine::World& w, Settings s) : world(w), settings(std::move(s)) {}

  // Frame-start check: every reward whose delay has run out is posted, oldest first.
  void post_due_rewards() {
    const double now = world.time().real_time;
    const auto first_pending = std::stable_partition(due.begin(), due.end(), [now](double at) { return at <= now; });
    const auto ready = static_cast<std::size_t>(first_pending - due.begin());
    due.erase(due.begin(), first_pending);
    if (ready == 0) return;
    engine::HostMessages* messages = world.services().find<engine::HostMessages>();
    if (!messages) return;
    for (std::size_t i = 0; i < ready; ++i) messages->post(k_bridge_object, k_reward_message, k_reward_argument);
  }

  engine::World& world;
  Settings settings;
  std::ofstream log;
  std::vector<double> due;  // real times at which a reward goes out, in calling order
};

engine::Result<std::unique_ptr<DesktopHost>> DesktopHost::create(engine::World& world, Settings settings) {
  auto state = std::make_shared<State>(world, std::move(settings));
  if (!state->settings.log_path.empty()) {
    state->log.open(state->settings.log_path, std::ios::out | std::ios::trunc);
    if (!state->log) return engine::Error{"cannot open the host log \"" + state->settings.log_path + "\""};
  }
  // The hook outlives this host if the service is replaced; it then does nothing.
  world.add_frame_start_hook([weak = std::weak_ptr<State>(state)] {
    if (const auto live = weak.lock()) live->post_due_rewards();
  });
  return std::unique_ptr<DesktopHost>(new DesktopHost(std::move(state)));
}

DesktopHost::DesktopHost(std::shared_ptr<State> state) : state_(std::move(state)) {}

DesktopHost::~DesktopHost() = default;

void DesktopHost::set_video(VideoAnswer video) { state_->settings.video = video; }

void DesktopHost::call(std::string_view method, std::span<const std::int32_t> args) {
  if (state_->log.is_open()) {
    nlohmann::ordered_json line;
    line["method"] = method;
    line["args"] = nlohmann::ordered_json::array();
    for (const std::int32_t a : args) line["args"].push_back(a);
    state_->log << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    state_->log.flush();
  }
  if (method == k_show_video && state_->settings.video == VideoAnswer::Auto)
    state_->due.push_back(state_->world.time().real_time + state_->settings.video_delay);
  else if (method == k_quit && state_->settings.quit)
    state_->settings.quit();
}

}  // namespace app

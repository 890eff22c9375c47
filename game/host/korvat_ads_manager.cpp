#include "game/host/korvat_ads_manager.hpp"

#include <array>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/host/host.hpp"
#include "game/host/current_world.hpp"

namespace {

constexpr const char* k_object_name = "KorvatAdsManager";
constexpr const char* k_sdk_version = "v1.2.1";
constexpr const char* k_default_channel = "debug";
constexpr const char* k_banner_line = "ShowBanner...........";
constexpr const char* k_close_banner_line = "VisableBanner...........";
constexpr const char* k_interstitial_line = "ChaPingId...........";
constexpr std::int32_t k_quit_argument = 1;
constexpr const char* k_reward_message = "VideoRewardCallBack";
constexpr const char* k_channel_message = "SendChannelInfo";
constexpr std::string_view k_show_banner = "ShowBanner";
constexpr std::string_view k_close_banner = "VisableBanner";
constexpr std::string_view k_show_interstitial = "ShowChaPing";
constexpr std::string_view k_show_video = "ShowVideo";
constexpr std::string_view k_more_games = "OppoMoreGame";
constexpr std::string_view k_quit = "OutGame";
constexpr std::string_view k_create_vibrator = "createVibrator";

void call_host(engine::World& world, std::string_view method, std::span<const std::int32_t> param) {
  if (engine::Host* host = world.services().find<engine::Host>()) host->call(method, param);
}

}  // namespace

engine::Ref<KorvatAdsManager> KorvatAdsManager::_instance;
std::function<void()> KorvatAdsManager::VideoCallBack;
std::string KorvatAdsManager::ChannelName = k_default_channel;

KorvatAdsManager::KorvatAdsManager() : sdkVer(k_sdk_version) {
  expose(k_reward_message, [this](const std::string& param) { VideoRewardCallBack(param); });
  expose(k_channel_message, [this](const std::string& channel) { SendChannelInfo(channel); });
}

void KorvatAdsManager::ShowBanner(int num) {
  engine::log_debug(k_banner_line + std::to_string(num));
  const std::array<std::int32_t, 1> args{static_cast<std::int32_t>(num)};
  CallAndroid(k_show_banner, args);
}

void KorvatAdsManager::CloseBanner(int num) {
  engine::log_debug(k_close_banner_line + std::to_string(num));
  const std::array<std::int32_t, 1> args{static_cast<std::int32_t>(num)};
  CallAndroid(k_close_banner, args);
}

void KorvatAdsManager::ShowChaPing() {
  engine::log_debug(k_interstitial_line);
  CallAndroid(k_show_interstitial, {});
}

void KorvatAdsManager::ShowVideo(std::function<void()> callback) {
  VideoCallBack = std::move(callback);
  CallAndroid(k_show_video, {});
}

void KorvatAdsManager::OppoMoreGame() { CallAndroid(k_more_games, {}); }

void KorvatAdsManager::Quit() {
  const std::array<std::int32_t, 1> args{k_quit_argument};
  CallAndroid(world(), k_quit, args);
}

void KorvatAdsManager::CreateVibrator(int times) {
  const std::array<std::int32_t, 1> args{static_cast<std::int32_t>(times)};
  call_host(world(), k_create_vibrator, args);
}

void KorvatAdsManager::VideoRewardCallBack(const std::string& /*param*/) {
  // Taken out before it runs, so a callback that asks for another video keeps that one pending.
  if (const std::function<void()> callback = std::exchange(VideoCallBack, nullptr)) callback();
}

void KorvatAdsManager::SendChannelInfo(const std::string& channel) { ChannelName = channel; }

KorvatAdsManager* KorvatAdsManager::live_in(const engine::World& world) {
  KorvatAdsManager* bridge = _instance.get();
  return bridge && &bridge->world() == &world ? bridge : nullptr;
}

KorvatAdsManager* KorvatAdsManager::Instance() {
  engine::World* world = ZandrelSkyvane::CurrentWorld::get();
  return world ? &Instance(*world) : nullptr;
}

KorvatAdsManager& KorvatAdsManager::Instance(engine::World& world) {
  if (!live_in(world)) _instance = world.find_object_of_type<KorvatAdsManager>();
  if (!live_in(world)) {
    engine::GameObject& object = world.create_object(k_object_name);
    _instance = object.add_component<KorvatAdsManager>();
    world.dont_destroy_on_load(object);
  }
  return *_instance;
}

void KorvatAdsManager::CallAndroid(std::string_view method, std::span<const std::int32_t> param) {
  if (engine::World* world = ZandrelSkyvane::CurrentWorld::get()) CallAndroid(*world, method, param);
}

void KorvatAdsManager::CallAndroid(engine::World& world, std::string_view method,
                                   std::span<const std::int32_t> param) {
  Instance(world);
  call_host(world, method, param);
}

void KorvatAdsManager::reset() {
  _instance.reset();
  VideoCallBack = nullptr;
  ChannelName = k_default_channel;
}

void KorvatAdsManager::awake() {
  if (!_instance) _instance = this;
}

void KorvatAdsManager::on_destroy() {
  if (_instance.get() != this) return;
  _instance.reset();
  VideoCallBack = nullptr;
}

/*
 * Carries game requests to the host by method name with a list of int32 arguments, and takes the
 * host's answers back through two exposed messages. Most requests go through CallAndroid, which
 * has Instance find or make the world's bridge and then hands the call to call_host. Instance and
 * awake fill the same world slot, and the pending reward callback and the channel name are reached
 * through that slot, so a request and its answer meet on one object.
 */
#include "game/host/korvat_ads_manager.hpp"

#include <array>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/core/world_slot.hpp"
#include "engine/host/host.hpp"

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
// These strings go to the host as they stand, so their spelling is part of the contract even where
// it differs from the C++ name: CloseBanner sends "VisableBanner" and Quit sends "OutGame".
constexpr std::string_view k_show_banner = "ShowBanner";
constexpr std::string_view k_close_banner = "VisableBanner";
constexpr std::string_view k_show_interstitial = "ShowChaPing";
constexpr std::string_view k_show_video = "ShowVideo";
constexpr std::string_view k_more_games = "OppoMoreGame";
constexpr std::string_view k_quit = "OutGame";
constexpr std::string_view k_create_vibrator = "createVibrator";

// `param` only views the caller's array, which lives on that caller's stack until the call
// returns.
void call_host(engine::World& world, std::string_view method, std::span<const std::int32_t> param) {
  if (engine::Host* host = world.services().find<engine::Host>()) host->call(method, param);
}

}  // namespace

// The handlers are exposed on construction, before awake. They capture `this`, so they hold only
// while the component stays at its address.
KorvatAdsManager::KorvatAdsManager() : sdkVer(k_sdk_version), ChannelName(k_default_channel) {
  expose(k_reward_message, [this](const std::string& param) { VideoRewardCallBack(param); });
  expose(k_channel_message, [this](const std::string& channel) { SendChannelInfo(channel); });
}

void KorvatAdsManager::ShowBanner(engine::World& world, int num) {
  engine::log_debug(k_banner_line + std::to_string(num));
  const std::array<std::int32_t, 1> args{static_cast<std::int32_t>(num)};
  CallAndroid(world, k_show_banner, args);
}

void KorvatAdsManager::CloseBanner(engine::World& world, int num) {
  engine::log_debug(k_close_banner_line + std::to_string(num));
  const std::array<std::int32_t, 1> args{static_cast<std::int32_t>(num)};
  CallAndroid(world, k_close_banner, args);
}

void KorvatAdsManager::ShowChaPing(engine::World& world) {
  engine::log_debug(k_interstitial_line);
  CallAndroid(world, k_show_interstitial, {});
}

void KorvatAdsManager::ShowVideo(engine::World& world, std::function<void()> callback) {
  // Stored before the host is asked, so a host that answers within the call already finds it. An
  // empty callback clears whatever was pending.
  Instance(world).VideoCallBack = std::move(callback);
  CallAndroid(world, k_show_video, {});
}

void KorvatAdsManager::OppoMoreGame(engine::World& world) { CallAndroid(world, k_more_games, {}); }

void KorvatAdsManager::Quit() {
  const std::array<std::int32_t, 1> args{k_quit_argument};
  CallAndroid(world(), k_quit, args);
}

void KorvatAdsManager::CreateVibrator(int times) {
  const std::array<std::int32_t, 1> args{static_cast<std::int32_t>(times)};
  // Goes straight to call_host, so unlike the other requests it neither looks up nor creates the
  // bridge.
  call_host(world(), k_create_vibrator, args);
}

void KorvatAdsManager::VideoRewardCallBack(const std::string& /*param*/) {
  // The callback waits on the world's bridge, which is this one unless a second bridge object
  // was placed in a scene. Taken out before it runs, so a callback that asks for another video
  // keeps that one pending.
  std::function<void()>& pending = Instance(world()).VideoCallBack;
  // With nothing pending the test fails and the message has no effect.
  if (const std::function<void()> callback = std::exchange(pending, nullptr)) callback();
}

// Written to the slot's bridge, not to `this`, so the name ends up in the same place whichever
// bridge object receives the message.
void KorvatAdsManager::SendChannelInfo(const std::string& channel) { Instance(world()).ChannelName = channel; }

KorvatAdsManager& KorvatAdsManager::Instance(engine::World& world) {
  // A reference into the slot: the assignments below are what later calls find.
  engine::Ref<KorvatAdsManager>& bridge = engine::world_slot<KorvatAdsManager>(world);
  if (!bridge) bridge = world.find_object_of_type<KorvatAdsManager>();
  if (!bridge) {
    engine::GameObject& object = world.create_object(k_object_name);
    bridge = object.add_component<KorvatAdsManager>();
    // Only an object made here is marked to outlive scene loads; one found in a scene is left as
    // it was.
    world.dont_destroy_on_load(object);
  }
  return *bridge;
}

void KorvatAdsManager::CallAndroid(engine::World& world, std::string_view method,
                                   std::span<const std::int32_t> param) {
  Instance(world);
  call_host(world, method, param);
}

void KorvatAdsManager::awake() {
  // The first bridge to wake takes the slot; a later one leaves it alone.
  engine::Ref<KorvatAdsManager>& bridge = engine::world_slot<KorvatAdsManager>(world());
  if (!bridge) bridge = this;
}

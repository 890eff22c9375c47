#pragma once
// The bridge to the host activity: adverts, the more-games page, vibration and quitting go out
// as engine::Host calls; the host answers with the messages "VideoRewardCallBack" and
// "SendChannelInfo" addressed to the scene object "KorvatAdsManager".
//
// The static requests act on ZandrelSkyvane::CurrentWorld (see current_world.hpp), so screens
// keep the short call shape KorvatAdsManager::ShowVideo(callback). Instance(world) and the
// object operations use an explicit world. No host service: calls are dropped.
//
// Static state: the pending reward callback is dropped when the bridge that Instance returns is
// destroyed (its captures may belong to the world going away); reset() puts every static back
// to its first-use value and is for tests only.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

class KorvatAdsManager : public engine::Component {
 public:
  KorvatAdsManager();

  static void ShowBanner(int num);
  static void CloseBanner(int num);
  static void ShowChaPing();
  // Replaces any callback still pending; it runs once, on the next VideoRewardCallBack.
  static void ShowVideo(std::function<void()> callback);
  static void OppoMoreGame();
  void Quit();
  void CreateVibrator(int times);

  void VideoRewardCallBack(const std::string& param);
  void SendChannelInfo(const std::string& channel);

  // Null only when there is no current world.
  static KorvatAdsManager* Instance();
  static KorvatAdsManager& Instance(engine::World& world);
  // Makes sure the bridge object exists before the host is asked anything.
  static void CallAndroid(std::string_view method, std::span<const std::int32_t> param);

  static void reset();

  void awake() override;
  void on_destroy() override;

  std::string sdkVer;
  static std::string ChannelName;

 private:
  static void CallAndroid(engine::World& world, std::string_view method, std::span<const std::int32_t> param);
  static KorvatAdsManager* live_in(const engine::World& world);

  static engine::Ref<KorvatAdsManager> _instance;
  static std::function<void()> VideoCallBack;
};

#pragma once
// The bridge to the host activity: adverts, the more-games page, vibration and quitting go out
// as engine::Host calls; the host answers with the messages "VideoRewardCallBack" and
// "SendChannelInfo" addressed to the scene object "KorvatAdsManager".
//
// The static requests take the world whose host they reach, so screens keep the call shape
// KorvatAdsManager::ShowVideo(world(), callback). Without a host service the calls are dropped.
// The bridge's state (the pending reward callback, the channel name) lives on the world's bridge
// object and goes with it.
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

  static void ShowBanner(engine::World& world, int num);
  static void CloseBanner(engine::World& world, int num);
  static void ShowChaPing(engine::World& world);
  // Replaces any callback still pending; it runs once, on the next VideoRewardCallBack.
  static void ShowVideo(engine::World& world, std::function<void()> callback);
  static void OppoMoreGame(engine::World& world);
  void Quit();
  void CreateVibrator(int times);

  void VideoRewardCallBack(const std::string& param);
  void SendChannelInfo(const std::string& channel);

  // The world's bridge: the one in its scenes, else a new object that survives scene loads.
  static KorvatAdsManager& Instance(engine::World& world);
  // Makes sure the bridge object exists before the host is asked anything.
  static void CallAndroid(engine::World& world, std::string_view method, std::span<const std::int32_t> param);

  void awake() override;

  std::string sdkVer;
  std::string ChannelName;

 private:
  std::function<void()> VideoCallBack;
};

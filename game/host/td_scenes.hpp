#pragma once
// The game's one front to the analytics SDK (the Analytics World service; none registered:
// reports go nowhere). The static reports take the world whose analytics they reach and work
// without a TdScenes object; the object operations use the object's own world.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

class TdScenes : public engine::Component {
 public:
  static constexpr std::int32_t LV_BEGIN = 0;
  static constexpr std::int32_t LV_COMPLET = 1;
  static constexpr std::int32_t LV_FAILED = 2;

  static void event_lv(engine::World& world, int state, const std::string& missionId, const std::string& cause);
  static void event_custom(engine::World& world, const std::string& _eventId, const std::string& _key,
                           const std::string& _value);
  static void event_dic(engine::World& world, const std::string& _eventId,
                        const std::map<std::string, std::string>& parameters);

  void init(const std::string& channelId);
  void init();
  // Two purchases in one second get successive order ids: the second takes the timestamp + 1.
  void ShowCharge(const std::string& _iapId);
  std::int64_t GetTimeStamp() const;

  // The world's front: the one in its scenes, else a new object that survives scene loads.
  static TdScenes& Instance(engine::World& world);

  // The purchase report timer.
  void fixed_update() override;

  // The analytics application key: configuration, filled by whoever builds the scene.
  std::string Td_appId;
  std::map<std::string, std::int32_t> ChargeDic;
  // Where GetTimeStamp reads the time; tests pin it.
  std::function<std::chrono::system_clock::time_point()> clock = [] { return std::chrono::system_clock::now(); };

 private:
  void start_sdk(const std::string& channelId);

  float _lastTime = 0.0f;
};

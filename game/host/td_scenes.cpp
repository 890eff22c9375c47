/*
 * Passes mission, custom event and purchase reports to the world's Analytics service, looked up
 * anew for each report. Purchases take two stages: ShowCharge sends the request and enters the
 * order in ChargeDic with a count, then fixed_update sends success reports for the orders listed
 * there until their counts run out. Starting the SDK is a separate step through init, which needs
 * Td_appId filled first.
 */
#include "game/host/td_scenes.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/core/world_slot.hpp"
#include "game/host/analytics.hpp"

namespace {

constexpr const char* k_object_name = "TdScenes";
constexpr const char* k_default_channel = "mmy";
constexpr std::int32_t k_anonymous_profile = 0;
constexpr std::int32_t k_success_reports = 3;
constexpr float k_report_interval = 3.0f;
// Every purchase is reported with these same amounts, currency and payment type; only the order id
// and the item id vary.
constexpr double k_charge_money = 1.0;
constexpr double k_charge_virtual_currency = 1.0;
constexpr const char* k_charge_currency = "CNY";
constexpr const char* k_charge_payment = "AD";
constexpr const char* k_begin_line = "TdScenes mission begin ";
constexpr const char* k_completed_line = "TdScenes mission completed ";
constexpr const char* k_event_line = "TdScenes event ";
constexpr const char* k_init_begin_line = "TdScenes init begin";
constexpr const char* k_init_complete_line = "TdScenes init complete";
constexpr const char* k_no_key_line = "TdScenes: no analytics application key configured; the SDK is not started";

ZandrelSkyvane::Analytics* analytics_in(engine::World& world) {
  return world.services().find<ZandrelSkyvane::Analytics>();
}

}  // namespace

// `cause` is used for LV_FAILED alone, which also writes no log line. The other two states log
// even without an analytics service, and an unknown state is ignored.
void TdScenes::event_lv(engine::World& world, int state, const std::string& missionId, const std::string& cause) {
  ZandrelSkyvane::Analytics* analytics = analytics_in(world);
  switch (state) {
    case LV_BEGIN:
      if (analytics) analytics->mission_begin(missionId);
      engine::log_debug(k_begin_line + missionId);
      break;
    case LV_COMPLET:
      if (analytics) analytics->mission_completed(missionId);
      engine::log_debug(k_completed_line + missionId);
      break;
    case LV_FAILED:
      if (analytics) analytics->mission_failed(missionId, cause);
      break;
    default:
      break;
  }
}

void TdScenes::event_custom(engine::World& world, const std::string& _eventId, const std::string& _key,
                            const std::string& _value) {
  engine::log_debug(k_event_line + _eventId + " " + _key + " " + _value);
  if (ZandrelSkyvane::Analytics* analytics = analytics_in(world)) analytics->custom_event(_eventId, {{_key, _value}});
}

void TdScenes::event_dic(engine::World& world, const std::string& _eventId,
                         const std::map<std::string, std::string>& parameters) {
  if (ZandrelSkyvane::Analytics* analytics = analytics_in(world)) analytics->custom_event(_eventId, parameters);
}

void TdScenes::start_sdk(const std::string& channelId) {
  if (Td_appId.empty()) {
    engine::log_error(k_no_key_line);
    return;
  }
  engine::log_debug(k_init_begin_line);
  ZandrelSkyvane::Analytics* analytics = analytics_in(world());
  if (analytics) analytics->start(Td_appId, channelId);
  engine::log_debug(k_init_complete_line);
  // Comes after start, and uses the device id as the profile's account.
  if (analytics) analytics->set_profile(analytics->device_id(), k_anonymous_profile);
}

void TdScenes::init(const std::string& channelId) { start_sdk(channelId); }

void TdScenes::init() { start_sdk(k_default_channel); }

void TdScenes::ShowCharge(const std::string& _iapId) {
  // The timestamp alone repeats within a second; the next free second keeps both purchases.
  std::int64_t stamp = GetTimeStamp();
  while (ChargeDic.contains(std::to_string(stamp))) ++stamp;
  const std::string order_id = std::to_string(stamp);
  // Entered whether or not a service exists, so the order counts down and leaves the map either
  // way.
  ChargeDic[order_id] = k_success_reports;
  if (ZandrelSkyvane::Analytics* analytics = analytics_in(world()))
    analytics->purchase_request(order_id, _iapId, k_charge_money, k_charge_currency, k_charge_virtual_currency,
                                k_charge_payment);
}

// Rounds to whole seconds instead of cutting off: 10.6 gives 11, so an order id can run half a
// second ahead of the clock. `clock` must hold a function, since calling an empty std::function
// throws.
std::int64_t TdScenes::GetTimeStamp() const {
  const double seconds = std::chrono::duration<double>(clock().time_since_epoch()).count();
  // nearbyint in the default rounding mode: halves go to the even neighbour.
  return static_cast<std::int64_t>(std::nearbyint(seconds));
}

// One timer serves all orders and runs even when there are none, so an order's first report may
// come anywhere from the next step to a full interval later. The test is strict and precedes the
// addition: with steps of 0.5 the timer stands at 3.0 after six steps, the seventh still does not
// report, and the eighth does.
void TdScenes::fixed_update() {
  if (_lastTime > k_report_interval) {
    ZandrelSkyvane::Analytics* analytics = analytics_in(world());
    // Looped over as a copy, because erasing the current entry from ChargeDic itself would
    // invalidate the loop's iterator.
    const std::map<std::string, std::int32_t> snapshot = ChargeDic;
    for (const auto& [order_id, count] : snapshot) {
      if (analytics) analytics->purchase_success(order_id);
      // A count of 3 goes to 2, then 1, and the third report erases the order, so each entry gets
      // as many rounds as its starting count.
      if (count - 1 < 1)
        ChargeDic.erase(order_id);
      else
        ChargeDic[order_id] = count - 1;
    }
    _lastTime = 0.0f;
  }
  _lastTime += time().delta_time;
}

// This is where the slot is filled, on the first call. An object made here has an empty Td_appId,
// so the key must be set on it before init or start_sdk stops at its check.
TdScenes& TdScenes::Instance(engine::World& world) {
  engine::Ref<TdScenes>& front = engine::world_slot<TdScenes>(world);
  if (!front) front = world.find_object_of_type<TdScenes>();
  if (!front) {
    engine::GameObject& object = world.create_object(k_object_name);
    front = object.add_component<TdScenes>();
    world.dont_destroy_on_load(object);
  }
  return *front;
}

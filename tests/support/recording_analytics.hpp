/*
 * Turns each reporting call into one AnalyticsEvent, appended in the order the calls came, so a
 * test can compare events() with a list it expects. Asking for the device id is answered from a
 * public field and leaves no event.
 */
#pragma once
// Analytics that only remembers what it was told: for tests. Amounts are kept as "%g" text so a
// whole report compares as one value.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/host/analytics.hpp"

namespace ZandrelSkyvane {

// Arguments stand in the order of the call, all as text; map is filled only by custom events.
// Equality covers all three fields, so a swapped argument makes two events differ.
struct AnalyticsEvent {
  std::string kind;
  std::vector<std::string> args;
  std::map<std::string, std::string> map;
  bool operator==(const AnalyticsEvent&) const = default;
};

class RecordingAnalytics final : public Analytics {
 public:
  void start(const std::string& app_key, const std::string& channel) override {
    events_.push_back({"start", {app_key, channel}, {}});
  }
  std::string device_id() override { return device; }
  void set_profile(const std::string& id, std::int32_t type) override {
    events_.push_back({"profile", {id, std::to_string(type)}, {}});
  }
  void mission_begin(const std::string& id) override { events_.push_back({"mission_begin", {id}, {}}); }
  void mission_completed(const std::string& id) override { events_.push_back({"mission_completed", {id}, {}}); }
  void mission_failed(const std::string& id, const std::string& cause) override {
    events_.push_back({"mission_failed", {id, cause}, {}});
  }
  void custom_event(const std::string& id, const std::map<std::string, std::string>& map) override {
    events_.push_back({"custom", {id}, map});
  }
  void purchase_request(const std::string& order_id, const std::string& item_id, double money,
                        const std::string& currency_type, double virtual_currency,
                        const std::string& payment_type) override {
    events_.push_back(
        {"purchase_request", {order_id, item_id, text(money), currency_type, text(virtual_currency), payment_type}, {}});
  }
  void purchase_success(const std::string& order_id) override {
    events_.push_back({"purchase_success", {order_id}, {}});
  }

  // Refers to the live list: later calls add to it and clear() empties it, so copy it to keep a
  // snapshot.
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  void clear() { events_.clear(); }

  // What device_id() returns; a test may change it, and clear() leaves it alone.
  std::string device = "device-1";

 private:
  // Keeps six significant digits without trailing zeros: 4.99 stays "4.99", 6.0 becomes "6",
  // 1234567 becomes "1.23457e+06".
  static std::string text(double amount) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", amount);
    return buffer;
  }
  std::vector<AnalyticsEvent> events_;
};

}  // namespace ZandrelSkyvane

#pragma once
// The game-analytics SDK as TdScenes uses it. Registered as a World service under this type;
// with none registered the reports go nowhere. Every report is fire and forget.
#include <cstdint>
#include <map>
#include <string>

namespace ZandrelSkyvane {

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void start(const std::string& app_key, const std::string& channel) = 0;
  virtual std::string device_id() = 0;
  virtual void set_profile(const std::string& id, std::int32_t type) = 0;
  virtual void mission_begin(const std::string& id) = 0;
  virtual void mission_completed(const std::string& id) = 0;
  virtual void mission_failed(const std::string& id, const std::string& cause) = 0;
  virtual void custom_event(const std::string& id, const std::map<std::string, std::string>& map) = 0;
  virtual void purchase_request(const std::string& order_id, const std::string& item_id, double money,
                                const std::string& currency_type, double virtual_currency,
                                const std::string& payment_type) = 0;
  virtual void purchase_success(const std::string& order_id) = 0;
};

}  // namespace ZandrelSkyvane

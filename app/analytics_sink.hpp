#pragma once
// The analytics SDK on a desktop: one JSON line per event appended to a file, flushed at once;
// in a browser the lines go to the page's script instead. The application key is not written.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/result.hpp"
#include "game/host/analytics.hpp"

namespace app {

class LineFile;

class AnalyticsSink final : public ZandrelSkyvane::Analytics {
 public:
  using LineWriter = std::function<void(const std::string& line)>;

  static engine::Result<std::unique_ptr<AnalyticsSink>> open(const std::string& path);
  static std::unique_ptr<AnalyticsSink> to(LineWriter write);
  // True once a line of the file could not be written.
  bool write_failed() const;

  void start(const std::string& app_key, const std::string& channel) override;
  std::string device_id() override;
  void set_profile(const std::string& id, std::int32_t type) override;
  void mission_begin(const std::string& id) override;
  void mission_completed(const std::string& id) override;
  void mission_failed(const std::string& id, const std::string& cause) override;
  void custom_event(const std::string& id, const std::map<std::string, std::string>& map) override;
  void purchase_request(const std::string& order_id, const std::string& item_id, double money,
                        const std::string& currency_type, double virtual_currency,
                        const std::string& payment_type) override;
  void purchase_success(const std::string& order_id) override;

 private:
  explicit AnalyticsSink(LineWriter write) : write_(std::move(write)) {}
  void write(const std::string& line) { write_(line); }
  LineWriter write_;
  std::shared_ptr<LineFile> file_;  // null when the lines go elsewhere
};

}  // namespace app

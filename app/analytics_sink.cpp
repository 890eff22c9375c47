/*
 * Turns analytics calls into lines of JSON: a method builds an ordered object beginning with its
 * kind, adds its arguments, and passes the dumped text to the writer function the sink was made
 * with. That function alone decides where a line goes. open() wires it to a file in append mode,
 * while to() accepts whatever function the caller supplies. No event is buffered here, so lines
 * reach the writer in calling order.
 */
#include "app/analytics_sink.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "app/line_file.hpp"

namespace app {
namespace {

constexpr const char* k_device_id = "desktop";

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps insertion order, so kind comes first and the caller's fields follow
// as assigned.
Json event(const char* kind) {
  Json line;
  line["kind"] = kind;
  return line;
}

// Text that is not UTF-8 comes out with replacement characters instead of failing.
std::string text(const Json& line) { return line.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

engine::Result<std::unique_ptr<AnalyticsSink>> AnalyticsSink::open(const std::string& path) {
  auto opened = LineFile::open(path, std::ios::out | std::ios::app, "the analytics file");
  if (!opened) return engine::Error{opened.error()};
  std::shared_ptr<LineFile> file = std::move(opened.value());
  // The writer holds a share of the file, which keeps it open for as long as the function exists.
  std::unique_ptr<AnalyticsSink> sink = to([file](const std::string& line) { file->write(line); });
  // A second share, because write_failed() cannot reach the file through the std::function.
  sink->file_ = file;
  return sink;
}

std::unique_ptr<AnalyticsSink> AnalyticsSink::to(LineWriter write) {
  return std::unique_ptr<AnalyticsSink>(new AnalyticsSink(std::move(write)));
}

// Without a file the answer is false, whatever became of the lines.
bool AnalyticsSink::write_failed() const { return file_ && file_->failed(); }

void AnalyticsSink::start(const std::string& /*app_key*/, const std::string& channel) {
  Json line = event("start");
  line["channel"] = channel;
  write(text(line));
}

std::string AnalyticsSink::device_id() { return k_device_id; }

void AnalyticsSink::set_profile(const std::string& id, std::int32_t type) {
  Json line = event("profile");
  line["id"] = id;
  line["type"] = type;
  write(text(line));
}

void AnalyticsSink::mission_begin(const std::string& id) {
  Json line = event("mission_begin");
  line["id"] = id;
  write(text(line));
}

void AnalyticsSink::mission_completed(const std::string& id) {
  Json line = event("mission_completed");
  line["id"] = id;
  write(text(line));
}

void AnalyticsSink::mission_failed(const std::string& id, const std::string& cause) {
  Json line = event("mission_failed");
  line["id"] = id;
  line["cause"] = cause;
  write(text(line));
}

void AnalyticsSink::custom_event(const std::string& id, const std::map<std::string, std::string>& map) {
  Json line = event("custom");
  line["id"] = id;
  // Set ahead of the loop so that an empty map still yields "map":{} rather than no key at all.
  line["map"] = Json::object();
  for (const auto& [key, value] : map) line["map"][key] = value;
  write(text(line));
}

void AnalyticsSink::purchase_request(const std::string& order_id, const std::string& item_id, double money,
                                     const std::string& currency_type, double virtual_currency,
                                     const std::string& payment_type) {
  Json line = event("purchase_request");
  line["order_id"] = order_id;
  line["item_id"] = item_id;
  line["money"] = money;
  line["currency_type"] = currency_type;
  line["virtual_currency"] = virtual_currency;
  line["payment_type"] = payment_type;
  write(text(line));
}

void AnalyticsSink::purchase_success(const std::string& order_id) {
  Json line = event("purchase_success");
  line["order_id"] = order_id;
  write(text(line));
}

}  // namespace app

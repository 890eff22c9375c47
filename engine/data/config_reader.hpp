#pragma once
// Reads fields of a JSON config and keeps the first problem as "<file>: <field>: <why>"; every read after
// a failure returns a default, so a parser reads straight through and checks ok() once at the end.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class ConfigReader {
 public:
  using Json = nlohmann::ordered_json;
  static constexpr std::int64_t k_int32_min = std::numeric_limits<std::int32_t>::min();

  explicit ConfigReader(std::string file) : file_(std::move(file)) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  void fail(const std::string& field, const std::string& why);

  // `field` is the full path reported on failure; a missing member fails with "missing".
  const Json* member(const Json& object, const std::string& name, const std::string& field);
  // Null when absent, without failing.
  const Json* optional_member(const Json& object, const std::string& name) const;

  const Json* object_at(const Json& value, const std::string& field);
  const Json* object(const Json& parent, const std::string& name, const std::string& field);
  const Json* array(const Json& parent, const std::string& name, const std::string& field);

  // A finite number that fits a float.
  std::optional<float> number(const Json& value, const std::string& field);
  float positive(const Json& parent, const std::string& name, const std::string& field);
  // A whole number from `min` up to the int32 maximum.
  std::int32_t integer(const Json& parent, const std::string& name, const std::string& field,
                       std::int64_t min = k_int32_min);
  bool boolean(const Json& value, const std::string& field);
  bool boolean(const Json& parent, const std::string& name, const std::string& field);
  std::string string(const Json& value, const std::string& field);
  std::string string(const Json& parent, const std::string& name, const std::string& field);

 private:
  std::string file_;
  std::string error_;
};

}  // namespace engine

/*
 * Turns members of parsed JSON into checked C++ values, stopping at the first problem. The
 * overloads that take a parent look the member up through member(), then check its type and range.
 * Any failure goes through fail(), which sets the shared error string, and once that is set
 * lookups give null and conversions give zero, false or empty. Returned pointers refer into the
 * caller's JSON, which must outlive them.
 */
#include "engine/data/config_reader.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/data/json_document.hpp"

namespace engine {
namespace {

constexpr std::int64_t k_int32_max = std::numeric_limits<std::int32_t>::max();
constexpr double k_float_max = static_cast<double>(std::numeric_limits<float>::max());

}  // namespace

void ConfigReader::fail(const std::string& field, const std::string& why) {
  // Later failures are dropped, so the message names the root cause. The stored text contains at
  // least the separators, so ok() turns false even if both arguments are empty.
  if (ok()) error_ = file_ + ": " + field + ": " + why;
}

const ConfigReader::Json* ConfigReader::member(const Json& object, const std::string& name, const std::string& field) {
  if (!ok()) return nullptr;
  // On a value that is not an object, find gives end(), so a wrong parent is also reported as
  // "missing".
  const auto it = object.find(name);
  if (it == object.end()) {
    fail(field, "missing");
    return nullptr;
  }
  return &*it;
}

const ConfigReader::Json* ConfigReader::optional_member(const Json& object, const std::string& name) const {
  // Null here means either absent or already failed; only ok() tells the two apart.
  if (!ok()) return nullptr;
  const auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

const ConfigReader::Json* ConfigReader::object_at(const Json& value, const std::string& field) {
  if (!ok()) return nullptr;
  if (!value.is_object()) {
    fail(field, "expected an object, got " + std::string(value.type_name()));
    return nullptr;
  }
  return &value;
}

const ConfigReader::Json* ConfigReader::object(const Json& parent, const std::string& name, const std::string& field) {
  const Json* v = member(parent, name, field);
  return v ? object_at(*v, field) : nullptr;
}

const ConfigReader::Json* ConfigReader::array(const Json& parent, const std::string& name, const std::string& field) {
  const Json* v = member(parent, name, field);
  if (v && !v->is_array()) fail(field, "expected an array, got " + std::string(v->type_name()));
  // Testing ok() covers both a failed lookup and the wrong type reported just above.
  return ok() ? v : nullptr;
}

std::optional<float> ConfigReader::number(const Json& value, const std::string& field) {
  if (!ok()) return std::nullopt;
  // get<double> throws on a value that is not a number, so the type is tested before converting.
  const double d = value.is_number() ? value.get<double>() : 0.0;
  // The range is checked as a double, before narrowing: 1e39 is finite here but exceeds the
  // largest float.
  if (!value.is_number() || !std::isfinite(d) || std::abs(d) > k_float_max) {
    fail(field, "expected a number, got " + dump_json(value));
    return std::nullopt;
  }
  return static_cast<float>(d);
}

float ConfigReader::positive(const Json& parent, const std::string& name, const std::string& field) {
  const Json* v = member(parent, name, field);
  const std::optional<float> f = v ? number(*v, field) : std::nullopt;
  // Tests the narrowed float, so 1e-60, positive as a double, becomes 0 and is refused.
  if (f && !(*f > 0.0f)) fail(field, "expected a positive number, got " + dump_json(*v));
  return ok() && f ? *f : 0.0f;
}

std::int32_t ConfigReader::integer(const Json& parent, const std::string& name, const std::string& field,
                                   std::int64_t min) {
  const Json* v = member(parent, name, field);
  // The 0 returned on failure can lie below min, so a caller must check ok() before relying on the
  // range.
  if (!v) return 0;
  // A number written 3.0 is stored as floating point and refused. The unsigned test catches values
  // that wrap in the signed conversion: 18446744073709551615 would read as -1 and pass the other
  // limits. The final cast relies on min being no lower than the int32 minimum.
  if (!v->is_number_integer() || v->get<std::int64_t>() < min || v->get<std::int64_t>() > k_int32_max ||
      (v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(k_int32_max))) {
    const std::string range = min == k_int32_min ? "" : " from " + std::to_string(min);
    fail(field, "expected a whole number" + range + ", got " + dump_json(*v));
    return 0;
  }
  return static_cast<std::int32_t>(v->get<std::int64_t>());
}

bool ConfigReader::boolean(const Json& value, const std::string& field) {
  if (!ok()) return false;
  if (!value.is_boolean()) {
    fail(field, "expected true or false, got " + dump_json(value));
    return false;
  }
  return value.get<bool>();
}

bool ConfigReader::boolean(const Json& parent, const std::string& name, const std::string& field) {
  const Json* v = member(parent, name, field);
  return v ? boolean(*v, field) : false;
}

std::string ConfigReader::string(const Json& value, const std::string& field) {
  if (!ok()) return {};
  if (!value.is_string()) {
    fail(field, "expected a string, got " + dump_json(value));
    return {};
  }
  return value.get<std::string>();
}

std::string ConfigReader::string(const Json& parent, const std::string& name, const std::string& field) {
  const Json* v = member(parent, name, field);
  return v ? string(*v, field) : std::string();
}

}  // namespace engine

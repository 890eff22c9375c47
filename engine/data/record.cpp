/*
 * Converts between JSON and the fields a record has listed in a FieldList. Each entry pairs a name
 * with a kind and an untyped pointer to the live field, and the kind decides the cast used to read
 * or write it. Writing walks the entries in order; reading checks the members first and assigns in
 * a second pass. Lists of records recurse through their list_ops, with a fresh FieldList for each
 * element. The record must stay in place while its FieldList is used, since only addresses are
 * kept.
 */
#include "engine/data/record.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/data/json_document.hpp"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using Staged = std::unique_ptr<void, void (*)(void*)>;

constexpr double k_float_max = static_cast<double>(std::numeric_limits<float>::max());
constexpr std::int64_t k_int32_min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t k_int32_max = std::numeric_limits<std::int32_t>::max();

// The double nearest the float's shortest decimal text, so 0.1f is written 0.1 rather than
// 0.10000000149011612.
double widen_shortest(float value) {
  double wide = static_cast<double>(value);
  // Infinity and NaN have no decimal digits to shorten, so they skip the round trip through text.
  if (!std::isfinite(value)) return wide;
  // The shortest text of a float needs at most 15 characters: a sign, nine digits, a point and an
  // exponent such as e-38.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  std::from_chars(text, written.ptr, wide);
  return wide;
}

bool is_int32(const Json& j) {
  // Must come before the signed test, because is_number_integer is also true for unsigned values.
  // Read as signed, 18446744073709551615 would become -1 and seem to fit.
  if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(k_int32_max);
  if (!j.is_number_integer()) return false;
  const auto v = j.get<std::int64_t>();
  return v >= k_int32_min && v <= k_int32_max;
}

// Whole numbers pass too, so 3 can fill a float field. NaN fails the comparison, and 1e39 is
// beyond the limit.
bool is_float(const Json& j) { return j.is_number() && std::abs(j.get<double>()) <= k_float_max; }

std::string field_path(const std::string& path, std::string_view name) {
  // Path "skins[2]" and name "unlock" give "skins[2].unlock"; at the top level the name stands
  // alone.
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

Result<> wrong_type(const std::string& where, const char* expected, const Json& got) {
  // Only numbers are quoted, since their type may be right and their value wrong: "level: expected
  // a 32-bit integer, got number 3.5".
  return Result<>::failure(where + ": expected " + expected + ", got " + got.type_name() +
                           (got.is_number() ? " " + dump_json(got) : std::string()));
}

template <class Check>
Result<> check_list(const std::string& where, const Json& j, const char* expected, Check&& fits) {
  if (!j.is_array()) return wrong_type(where, "an array", j);
  // Stops at the first entry that does not fit and reports its zero-based index, as in "ids[2]".
  for (std::size_t i = 0; i < j.size(); ++i)
    if (!fits(j[i])) return wrong_type(where + "[" + std::to_string(i) + "]", expected, j[i]);
  return Result<>::success();
}

}  // namespace

void FieldList::to_json(Json& out) const {
  // Discards whatever out held, and makes a record without fields come out as {} rather than null.
  out = Json::object();
  for (const Entry& e : entries_) {
    // Adds the name at the end, which gives declaration order; a name listed twice reuses its
    // slot, so the later field wins. The reference holds only until the next insertion into out,
    // because ordered_json keeps members in a vector.
    Json& slot = out[std::string(e.name)];
    switch (e.kind) {
      case Kind::Bool: slot = *static_cast<const bool*>(e.field); break;
      case Kind::Int: slot = *static_cast<const std::int32_t*>(e.field); break;
      case Kind::Float: slot = widen_shortest(*static_cast<const float*>(e.field)); break;
      case Kind::String: slot = *static_cast<const std::string*>(e.field); break;
      case Kind::IntList: slot = *static_cast<const std::vector<std::int32_t>*>(e.field); break;
      case Kind::StringList: slot = *static_cast<const std::vector<std::string>*>(e.field); break;
      case Kind::RecordList: {
        // Set before the loop so that an empty list is written as [] and not null.
        slot = Json::array();
        const std::size_t count = e.list_ops->size(e.field);
        for (std::size_t i = 0; i < count; ++i) {
          FieldList element;
          // Built anew for each element, since add() appends and would otherwise keep the previous
          // element's fields.
          e.list_ops->element_fields(e.field, i, element);
          Json object;
          element.to_json(object);
          slot.push_back(std::move(object));
        }
        break;
      }
    }
  }
}

std::string FieldList::to_json_text() const {
  Json out;
  to_json(out);
  return dump_json(out);
}

Result<> FieldList::overwrite_from_json(std::string_view text) const {
  Result<Json> parsed = parse_json(text);
  if (!parsed) return Result<>::failure(parsed.error());
  return overwrite_from_json(*parsed);
}

Result<> FieldList::overwrite_from_json(const Json& object) const {
  // Checked here as well as in overwrite_object, where the empty top-level path would leave the
  // message without a name.
  if (!object.is_object()) return wrong_type("record", "an object", object);
  return overwrite_object(object, {});
}

Result<> FieldList::overwrite_object(const Json& object, const std::string& path) const {
  if (!object.is_object()) return wrong_type(path, "an object", object);
  // First every member is checked and nested lists are built aside; only then is anything set.
  struct Pending {
    // Both pointers stay valid through the second pass, as neither entries_ nor the JSON changes
    // during the call.
    const Entry* entry;
    const Json* value;
    Staged staged;
  };
  std::vector<Pending> pending;
  pending.reserve(entries_.size());
  for (const Entry& e : entries_) {
    const auto it = object.find(std::string(e.name));
    if (it == object.end()) continue;
    const Json& v = *it;
    // Kinds other than RecordList have no destroy function, but their pointer stays null, so
    // unique_ptr does not call the null deleter.
    Staged staged(nullptr, e.list_ops ? e.list_ops->destroy : nullptr);
    Result<> checked;
    switch (e.kind) {
      case Kind::Bool:
        if (!v.is_boolean()) checked = wrong_type(field_path(path, e.name), "a boolean", v);
        break;
      case Kind::Int:
        if (!is_int32(v)) checked = wrong_type(field_path(path, e.name), "a 32-bit integer", v);
        break;
      case Kind::Float:
        if (!is_float(v)) checked = wrong_type(field_path(path, e.name), "a float", v);
        break;
      case Kind::String:
        if (!v.is_string()) checked = wrong_type(field_path(path, e.name), "a string", v);
        break;
      case Kind::IntList: checked = check_list(field_path(path, e.name), v, "a 32-bit integer", is_int32); break;
      case Kind::StringList:
        checked = check_list(field_path(path, e.name), v, "a string", [](const Json& j) { return j.is_string(); });
        break;
      case Kind::RecordList: {
        const std::string where = field_path(path, e.name);
        if (!v.is_array()) return wrong_type(where, "an array", v);
        // Made at its full size at once, because the element field lists point into it and growth
        // would move the elements.
        staged.reset(e.list_ops->make(v.size()));
        for (std::size_t i = 0; i < v.size() && checked; ++i) {
          FieldList element;
          e.list_ops->element_fields(staged.get(), i, element);
          // The nested call does assign its fields, but into the staged list, so the live record
          // stays untouched if a later element or member fails.
          checked = element.overwrite_object(v[i], where + "[" + std::to_string(i) + "]");
        }
        break;
      }
    }
    // Lists staged so far are freed as pending goes out of scope.
    if (!checked) return checked;
    pending.push_back({&e, &v, std::move(staged)});
  }

  // Types and ranges were settled above, so the conversions and narrowing casts here need no
  // checks.
  for (Pending& p : pending) {
    void* field = p.entry->field;
    const Json& v = *p.value;
    switch (p.entry->kind) {
      case Kind::Bool: *static_cast<bool*>(field) = v.get<bool>(); break;
      case Kind::Int: *static_cast<std::int32_t*>(field) = static_cast<std::int32_t>(v.get<std::int64_t>()); break;
      case Kind::Float: *static_cast<float*>(field) = static_cast<float>(v.get<double>()); break;
      case Kind::String: *static_cast<std::string*>(field) = v.get_ref<const std::string&>(); break;
      case Kind::IntList: {
        auto& list = *static_cast<std::vector<std::int32_t>*>(field);
        list.clear();
        for (const Json& item : v) list.push_back(static_cast<std::int32_t>(item.get<std::int64_t>()));
        break;
      }
      case Kind::StringList: {
        auto& list = *static_cast<std::vector<std::string>*>(field);
        list.clear();
        for (const Json& item : v) list.push_back(item.get_ref<const std::string&>());
        break;
      }
      // Moves the contents across; the emptied staged vector is still owned by p and freed with
      // it.
      case Kind::RecordList: p.entry->list_ops->move_into(field, p.staged.get()); break;
    }
  }
  return Result<>::success();
}

}  // namespace engine

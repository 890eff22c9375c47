#pragma once
// A parsed JSON value, for reading a member out of a larger document and writing it back as
// text. Members keep their order.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/result.hpp"

namespace engine {

class JsonDocument {
 public:
  [[nodiscard]] static Result<JsonDocument> parse(std::string_view text);

  JsonDocument(const JsonDocument& other);
  JsonDocument& operator=(const JsonDocument& other);
  JsonDocument(JsonDocument&& other) noexcept;
  JsonDocument& operator=(JsonDocument&& other) noexcept;
  ~JsonDocument();

  bool is_object() const;
  bool has_member(std::string_view name) const;
  // Fails when this is not an object or has no such member.
  [[nodiscard]] Result<JsonDocument> member(std::string_view name) const;
  // Compact: no white space, members in document order.
  std::string dump() const;

  const nlohmann::ordered_json& value() const { return *value_; }

 private:
  explicit JsonDocument(std::unique_ptr<nlohmann::ordered_json> value);
  std::unique_ptr<nlohmann::ordered_json> value_;
};

// Parsed, JSON takes many times the memory of its text (arrays nested in arrays eighty times):
// far above any map, config or record of the game, this keeps a hostile text from eating memory.
inline constexpr std::size_t k_max_json_bytes = 1u << 20;

// Parses without exceptions; on failure the message says where the text went wrong, or that it
// is longer than k_max_json_bytes.
Result<nlohmann::ordered_json> parse_json(std::string_view text);
// Compact text; invalid UTF-8 in strings becomes U+FFFD instead of failing.
std::string dump_json(const nlohmann::ordered_json& value);

}  // namespace engine

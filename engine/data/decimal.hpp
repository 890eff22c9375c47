#pragma once
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole text as a decimal 32-bit integer ("-12"); nothing for anything else ("", "1e3",
// " 7", "9999999999").
inline std::optional<std::int32_t> parse_int32(std::string_view text) {
  std::int32_t n = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, n);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return n;
}

// A number as messages quote it, to six significant digits ("%g"): 2, 0.1, 3e+38.
inline std::string short_number_text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace engine

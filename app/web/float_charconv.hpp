#pragma once
// The browser toolchain's C++ library (libc++ 13) has integer to_chars and from_chars only. The
// web build includes this header in every file, so the engine's float text compiles unchanged:
// shortest round-trip text of a float or a double (in a format or not), text of a double at a
// precision, and a double read back, each as the standard functions define them, from the C
// library's printf and strtod.
#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace app::web {

inline std::to_chars_result copy_text(char* first, char* last, const std::string& text) {
  if (text.size() > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

inline const char* printf_pattern(std::chars_format format) {
  return format == std::chars_format::fixed        ? "%.*f"
         : format == std::chars_format::scientific ? "%.*e"
         : format == std::chars_format::hex        ? "%.*a"
                                                   : "%.*g";
}

// The standard's hex form has no "0x" in front.
inline std::string printf_text(std::chars_format format, int precision, double value) {
  const int needed = std::snprintf(nullptr, 0, printf_pattern(format), precision, value);
  std::string text(static_cast<std::size_t>(needed > 0 ? needed : 0) + 1, '\0');
  std::snprintf(text.data(), text.size(), printf_pattern(format), precision, value);
  text.pop_back();
  if (format == std::chars_format::hex) text.erase(text[0] == '-' ? 1 : 0, 2);
  return text;
}

// The fewest digits, in `format`, that read back as the same value, as the standard's
// to_chars(value) and to_chars(value, format) write them.
template <class Float>
std::to_chars_result shortest_chars(char* first, char* last, Float value,
                                    std::chars_format format = std::chars_format::general) {
  // Fixed notation may need every digit down to the smallest subnormal's.
  constexpr int k_most_digits = 1100;
  // Without a precision (a negative one), printf's hex form is already exact and shortest.
  if (format == std::chars_format::hex) return copy_text(first, last, printf_text(format, -1, value));
  std::string text;
  for (int digits = format == std::chars_format::general ? 1 : 0; digits <= k_most_digits; ++digits) {
    text = printf_text(format, digits, static_cast<double>(value));
    if (!std::isfinite(value) || static_cast<Float>(std::strtod(text.c_str(), nullptr)) == value) break;
  }
  return copy_text(first, last, text);
}

inline std::to_chars_result double_chars(char* first, char* last, double value, std::chars_format format,
                                         int precision) {
  return copy_text(first, last, printf_text(format, precision, value));
}

// Unlike strtod, no leading space or '+' is taken, and the text need not end in a NUL.
inline std::from_chars_result double_from_chars(const char* first, const char* last, double& value) {
  if (first == last || *first == '+' || *first == ' ' || (*first >= '\t' && *first <= '\r'))
    return {first, std::errc::invalid_argument};
  std::string text(first, last);
  // strtod would read "0x1p3" whole; the standard reads its "0" and stops.
  const std::size_t sign = text[0] == '-' ? 1 : 0;
  if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
    text.resize(sign + 1);
  char* end = nullptr;
  errno = 0;
  const double read = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  value = read;
  return {stop, std::errc{}};
}

}  // namespace app::web

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace std {
inline to_chars_result to_chars(char* first, char* last, float value) {
  return app::web::shortest_chars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return app::web::shortest_chars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  return app::web::shortest_chars(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
  return app::web::double_chars(first, last, value, format, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  return app::web::double_from_chars(first, last, value);
}
}  // namespace std
#endif

/*
 * Converts between UTF-16 code units and bytes, keeping lone surrogates in both directions.
 * Writing joins proper pairs into one code point before encoding it; reading decodes and checks
 * one sequence at a time, then splits large code points back into pairs. Bytes that would not come
 * back the same are refused.
 */
#include "app/web/storage_text.hpp"

#include <cstddef>
#include <optional>

namespace app::web {
namespace {

constexpr char32_t k_high_first = 0xD800;
constexpr char32_t k_low_first = 0xDC00;
constexpr char32_t k_low_last = 0xDFFF;
constexpr char32_t k_first_beyond_plane_0 = 0x10000;
constexpr char32_t k_last_code_point = 0x10FFFF;

bool is_high(char32_t unit) { return unit >= k_high_first && unit < k_low_first; }
bool is_low(char32_t unit) { return unit >= k_low_first && unit <= k_low_last; }

char byte(char32_t bits) { return static_cast<char>(bits); }
char continuation(char32_t code_point, int shift) { return byte(0x80 | ((code_point >> shift) & 0x3F)); }

// Surrogates are not excluded from the three-byte form: a lone 0xD800 becomes ED A0 80.
void put(std::string& bytes, char32_t c) {
  if (c < 0x80) {
    bytes += byte(c);
  } else if (c < 0x800) {
    bytes += byte(0xC0 | (c >> 6));
    bytes += continuation(c, 0);
  } else if (c < k_first_beyond_plane_0) {
    bytes += byte(0xE0 | (c >> 12));
    bytes += continuation(c, 6);
    bytes += continuation(c, 0);
  } else {
    bytes += byte(0xF0 | (c >> 18));
    bytes += continuation(c, 12);
    bytes += continuation(c, 6);
    bytes += continuation(c, 0);
  }
}

struct Sequence {
  char32_t code_point;
  std::size_t size;
};

// The code point whose bytes start at `at`, or none where they are cut off, overlong, beyond
// Unicode or not a sequence at all.
std::optional<Sequence> sequence_at(std::string_view bytes, std::size_t at) {
  constexpr char32_t k_smallest[] = {0, 0, 0x80, 0x800, k_first_beyond_plane_0};
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return Sequence{lead, 1};
  // Zero marks a byte that cannot lead: a continuation byte (0x80 to 0xBF) or 0xF8 and above.
  const std::size_t size = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (size == 0 || bytes.size() - at < size) return std::nullopt;
  // Keeps the lead's payload bits: the mask is 0x1F for two bytes, 0x0F for three, 0x07 for four.
  char32_t c = lead & (0x7Fu >> size);
  for (std::size_t i = 1; i < size; ++i) {
    const auto next = static_cast<unsigned char>(bytes[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3Fu);
  }
  // Indexed by size, the table rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two
  // bytes must reach.
  if (c < k_smallest[size] || c > k_last_code_point) return std::nullopt;
  return Sequence{c, size};
}

}  // namespace

std::string bytes_of_units(std::u16string_view units) {
  std::string bytes;
  bytes.reserve(units.size());
  for (std::size_t at = 0; at < units.size(); ++at) {
    char32_t c = units[at];
    // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, and the low half is consumed here. A
    // high half without a low one after it goes through as it is.
    if (is_high(c) && at + 1 < units.size() && is_low(units[at + 1]))
      c = k_first_beyond_plane_0 + ((c - k_high_first) << 10) + (units[++at] - k_low_first);
    put(bytes, c);
  }
  return bytes;
}

engine::Result<std::u16string> units_of_bytes(std::string_view bytes) {
  std::u16string units;
  // Enough for any input, as no sequence yields more units than it has bytes.
  units.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const std::optional<Sequence> s = sequence_at(bytes, at);
    if (!s) return engine::Error{"not UTF-8 text at byte " + std::to_string(at)};
    char32_t c = s->code_point;
    // A high half before can only have been a lone one: a pair's own comes with its low half.
    if (is_low(c) && !units.empty() && is_high(units.back()))
      return engine::Error{"a surrogate pair written as two halves at byte " + std::to_string(at)};
    // 0x1F600 leaves 0xF600: the top bits give D83D, and the low ten give DE00, which is appended
    // below like a single unit.
    if (c >= k_first_beyond_plane_0) {
      c -= k_first_beyond_plane_0;
      units += static_cast<char16_t>(k_high_first + (c >> 10));
      c = k_low_first + (c & 0x3FF);
    }
    units += static_cast<char16_t>(c);
    at += s->size;
  }
  return units;
}

}  // namespace app::web

/*
 * Turns UTF-16 into UTF-8 in one pass over the code units, joining each surrogate pair into one
 * code point before encoding it. The Java entry point copies the string's units into a buffer of
 * its own and then runs the same conversion.
 */
#include "platform/android/java_string.hpp"

namespace platform {
namespace {

constexpr char32_t k_replacement = 0xFFFD;

bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Past ASCII, the lead byte marks the length and each following byte carries six bits: 0x20AC
// becomes E2 82 AC.
void append_utf8(std::string& out, char32_t code) {
  auto byte = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    byte(0xC0 | (code >> 6));
    byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    byte(0xE0 | (code >> 12));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | (code >> 18));
    byte(0x80 | ((code >> 12) & 0x3F));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::string utf16_to_utf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // The bounds test precedes the read of the next unit, so a high surrogate at the very end
    // falls through to the replacement.
    if (is_high_surrogate(unit) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      append_utf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
      ++i;
    } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
      append_utf8(out, k_replacement);
    } else {
      append_utf8(out, unit);
    }
  }
  return out;
}

std::string to_utf8(JNIEnv& env, jstring text) {
  if (!text) return {};
  std::u16string units(static_cast<std::size_t>(env.GetStringLength(text)), u'\0');
  // jchar and char16_t are both 16-bit unsigned code units.
  env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
  return utf16_to_utf8(units);
}

}  // namespace platform

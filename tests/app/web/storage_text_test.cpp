// Local storage's strings as the store's bytes and back; the browser's side only copies code
// units, so this is where a stored string could change.
#include "app/web/storage_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace app::web {
namespace {

using namespace std::string_view_literals;

TEST(StorageText, EveryStringOfUnitsIsKeptExactly) {
  struct Case {
    std::u16string_view units;
    std::string_view bytes;
  };
  const Case cases[] = {
      {u"", ""},
      {u"a\0b"sv, "a\0b"sv},
      {u"\u00e9\u20ac", "\xC3\xA9\xE2\x82\xAC"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},                      // a pair is one code point
      {u"\xD800x", "\xED\xA0\x80x"},                           // a lone high half
      {u"\xDC00", "\xED\xB0\x80"},                             // a lone low half, last
      {u"\xDC00\xD800", "\xED\xB0\x80\xED\xA0\x80"},           // halves the wrong way round
      {u"\xD800\xD83D\xDE00", "\xED\xA0\x80\xF0\x9F\x98\x80"},  // a lone high half before a pair
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(bytes_of_units(c.units), c.bytes);
    const auto units = units_of_bytes(c.bytes);
    ASSERT_TRUE(units.ok()) << units.error();
    EXPECT_EQ(*units, c.units);
  }
  for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
    const std::u16string one(1, static_cast<char16_t>(unit));
    ASSERT_EQ(units_of_bytes(bytes_of_units(one)).value(), one) << std::hex << static_cast<unsigned>(unit);
  }
}

TEST(StorageText, BytesThatAreNoSuchTextAreRefusedNamingTheByte) {
  struct Case {
    std::string_view bytes;
    const char* error;
  };
  const Case cases[] = {
      {"\x80", "not UTF-8 text at byte 0"},                  // a continuation first
      {"ab\xC3", "not UTF-8 text at byte 2"},                // cut off
      {"\xC3(", "not UTF-8 text at byte 0"},                 // no continuation
      {"\xC0\xAF", "not UTF-8 text at byte 0"},              // overlong
      {"\xE0\x80\xAF", "not UTF-8 text at byte 0"},          // overlong
      {"\xF4\x90\x80\x80", "not UTF-8 text at byte 0"},      // beyond U+10FFFF
      {"\xF8\x88\x80\x80\x80", "not UTF-8 text at byte 0"},  // no such lead byte
      {"\xED\xA0\xBD\xED\xB8\x80", "a surrogate pair written as two halves at byte 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const auto units = units_of_bytes(c.bytes);
    ASSERT_FALSE(units.ok());
    EXPECT_EQ(units.error(), c.error);
  }
}

}  // namespace
}  // namespace app::web

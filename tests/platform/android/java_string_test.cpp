#include "platform/android/java_string.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace platform {
namespace {

TEST(JavaString, Utf16BecomesUtf8WithUnpairedSurrogatesReplaced) {
  struct Case {
    std::u16string_view utf16;
    std::string_view utf8;
  };
  using namespace std::string_view_literals;
  const Case cases[] = {
      {u"KorvatAdsManager", "KorvatAdsManager"},
      {u"\u00e9", "\xC3\xA9"},
      {u"\u6e20\u9053", "\xE6\xB8\xA0\xE9\x81\x93"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},                       // a surrogate pair is one character
      {u"a\0b"sv, "a\0b"sv},                                    // NUL stays one byte
      {u"\xD83Dx", "\xEF\xBF\xBDx"},                            // a high half without its low half
      {u"x\xDE00", "x\xEF\xBF\xBD"},                            // a low half alone
      {u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},            // the halves in the wrong order
      {u"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.utf8));
    EXPECT_EQ(utf16_to_utf8(c.utf16), c.utf8);
  }
}

}  // namespace
}  // namespace platform

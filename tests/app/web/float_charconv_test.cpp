// The browser build's stand-ins for float to_chars and from_chars, checked here against the
// desktop's standard library, which has the real ones.
#include "app/web/float_charconv.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace app::web {
namespace {

// Runs one writer on a buffer of its own and returns what it wrote. Any failure becomes the same
// word, so two writers that both fail compare as equal.
template <class Write>
std::string text_of(Write write) {
  // Fixed notation of the smallest subnormal takes 326 characters.
  char buffer[400];
  const auto [end, error] = write(buffer, buffer + sizeof buffer);
  return error == std::errc{} ? std::string(buffer, end) : "error";
}

// Compares values and not characters, because without a given format the two writers may pick
// different notations for the same number.
template <class Float>
void expect_shortest_like_the_standard(Float value) {
  const std::string ours = text_of([&](char* f, char* l) { return shortest_chars(f, l, value); });
  const std::string standard = text_of([&](char* f, char* l) { return std::to_chars(f, l, value); });
  // The text is read as a double and then narrowed, so for a float it needs only enough digits to
  // find that float again.
  EXPECT_EQ(static_cast<Float>(std::strtod(ours.c_str(), nullptr)), value) << ours;
  // The standard may write the same value in its exponent form where that is shorter.
  EXPECT_EQ(std::strtod(ours.c_str(), nullptr), std::strtod(standard.c_str(), nullptr)) << ours << " vs " << standard;
}

TEST(FloatCharconv, ShortestTextReadsBackAsTheSameValueAsTheStandardOne) {
  for (float value : {0.0f, 0.1f, 1.2f, -2.5f, 1.0f / 3.0f, 150.0f, 1e-8f, 3.4e38f,
                      std::numeric_limits<float>::denorm_min()})
    expect_shortest_like_the_standard(value);
  for (double value : {0.1, 1.0 / 3.0, 10.7, 1e300, -4.9e-324, 0.016666666666666666})
    expect_shortest_like_the_standard(value);
}

TEST(FloatCharconv, ShortestTextInAFormatMatchesTheStandardOne) {
  // Once the format is given the notation is fixed too, so here the texts must agree character by
  // character.
  for (std::chars_format format : {std::chars_format::fixed, std::chars_format::scientific, std::chars_format::hex})
    for (double value : {0.0, 0.1, -2.5, 1.0 / 3.0, 1e20, 123.456, 4.9e-324})
      EXPECT_EQ(text_of([&](char* f, char* l) { return shortest_chars(f, l, value, format); }),
                text_of([&](char* f, char* l) { return std::to_chars(f, l, value, format); }))
          << value;
}

TEST(FloatCharconv, DoubleTextAtAPrecisionMatchesTheStandardOne) {
  struct Case {
    double value;
    std::chars_format format;
    int precision;
  };
  // The first value is the float nearest 1.2 widened to double; seven digits in general form drop
  // the tail and give "1.2". In the same way 2.0 gives "2" and 1234567.8 rounds to "1234568".
  for (const Case& c : {Case{1.2000000476837158, std::chars_format::general, 7},
                        Case{2.0, std::chars_format::general, 7}, Case{1234567.8, std::chars_format::general, 7},
                        Case{-0.5, std::chars_format::fixed, 3}, Case{6.25e-9, std::chars_format::scientific, 2},
                        Case{-3.0, std::chars_format::hex, 2}}) {
    EXPECT_EQ(text_of([&](char* f, char* l) { return double_chars(f, l, c.value, c.format, c.precision); }),
              text_of([&](char* f, char* l) { return std::to_chars(f, l, c.value, c.format, c.precision); }));
  }
}

TEST(FloatCharconv, TooSmallABufferIsAnErrorAndNotATruncatedText) {
  char buffer[3];
  // "0.125" needs five characters and "1234.0" needs six, so neither fits in three.
  EXPECT_EQ(shortest_chars(buffer, buffer + 3, 0.125f).ec, std::errc::value_too_large);
  EXPECT_EQ(double_chars(buffer, buffer + 3, 1234.0, std::chars_format::fixed, 1).ec, std::errc::value_too_large);
}

TEST(FloatCharconv, ReadingADoubleStopsAndFailsWhereTheStandardOneDoes) {
  // Covers reading that stops early ("7abc" after the 7, "0x1p3" after the 0), a number out of
  // range, and a leading plus or space, which from_chars refuses although strtod would take them.
  for (const std::string text : {"0.1", "-2.5e3", "7abc", "1e999", "+1", " 1", "x", "", "0x1p3", "inf"}) {
    // Both start from -1, a value none of the texts spell, so the last check also shows whether a
    // failed read leaves the variable alone as the standard one does.
    double ours = -1.0;
    double standard = -1.0;
    const auto a = double_from_chars(text.data(), text.data() + text.size(), ours);
    const auto b = std::from_chars(text.data(), text.data() + text.size(), standard);
    EXPECT_EQ(a.ec, b.ec) << text;
    // Offsets from the start of the text, which on a failure print as readable numbers.
    EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << text;
    EXPECT_EQ(ours, standard) << text;
  }
}

}  // namespace
}  // namespace app::web

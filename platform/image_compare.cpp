/*
 * Compares two RGBA pictures pixel by pixel and decides whether few enough pixels differ. The
 * match loads the reference and rules out a size mismatch first, because the pixel loop indexes
 * both buffers alike. It then weighs the outliers against the allowed share, and on failure saves
 * the diff picture and returns one message with the counts.
 */
#include "platform/image_compare.hpp"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string>

#include "platform/png_file.hpp"

namespace platform {
namespace {

std::string size_text(const engine::Sprite& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

}  // namespace

ImageDiff diff_images(const engine::Sprite& actual, const engine::Sprite& expected, int channel_tolerance) {
  assert(actual.width == expected.width && actual.height == expected.height);
  assert(actual.pixels.size() == expected.pixels.size());
  ImageDiff diff;
  diff.pixels = expected.pixels.size() / 4;
  diff.picture = {"diff", expected.width, expected.height, std::vector<std::uint8_t>(expected.pixels.size())};
  for (std::size_t p = 0; p < diff.pixels; ++p) {
    const std::uint8_t* a = &actual.pixels[p * 4];
    const std::uint8_t* e = &expected.pixels[p * 4];
    int worst = 0;
    // A pixel is judged by its worst single channel, alpha included; differences do not add up
    // across channels. Widening to int keeps the subtraction signed.
    for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int{a[c]} - int{e[c]}));
    diff.worst_channel = std::max(diff.worst_channel, worst);
    std::uint8_t* out = &diff.picture.pixels[p * 4];
    // Strictly greater: with a tolerance of 8, a difference of 8 matches and 9 is an outlier.
    if (worst > channel_tolerance) {
      ++diff.outliers;
      out[0] = 255;
      out[1] = out[2] = 0;
    } else {
      // A faint copy keeps the outliers findable in the scene.
      const auto grey = static_cast<std::uint8_t>(160 + (int{e[0]} + e[1] + e[2]) / 12);
      // Dividing the sum of three channels by 12 takes a quarter of their mean, so black gives 160
      // and white 160 + 63 = 223.
      out[0] = out[1] = out[2] = grey;
    }
    out[3] = 255;
  }
  return diff;
}

engine::Result<void> match_reference(const engine::Sprite& actual, const std::filesystem::path& reference,
                                     const ImageTolerance& tolerance, const std::filesystem::path& diff_file) {
  auto expected = read_png(reference);
  if (!expected) return engine::Error{expected.error()};
  const std::string where = reference.string();
  if (actual.width != expected->width || actual.height != expected->height) {
    return engine::Error{where + ": the picture is " + size_text(actual) + ", the reference " + size_text(*expected)};
  }
  const ImageDiff diff = diff_images(actual, *expected, tolerance.channel);
  // The cast rounds down: a share of 0.002 allows 20 outliers in a 100x100 picture and none below
  // 500 pixels.
  const auto allowed = static_cast<std::size_t>(tolerance.outlier_share * static_cast<double>(diff.pixels));
  if (diff.outliers <= allowed) return {};
  std::string message = where + ": " + std::to_string(diff.outliers) + " of " + std::to_string(diff.pixels) +
                        " pixels differ by more than " + std::to_string(tolerance.channel) + " (" +
                        std::to_string(allowed) + " allowed, worst " + std::to_string(diff.worst_channel) + ")";
  auto written = write_png(diff_file, diff.picture);
  // A diff that cannot be written does not hide the mismatch; its error joins the message.
  message += written ? "; diff in " + diff_file.string() : "; " + written.error();
  return engine::Error{std::move(message)};
}

}  // namespace platform

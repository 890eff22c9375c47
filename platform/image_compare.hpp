#pragma once
// Screenshots against reference images. Software rasterisers differ in the last bit of a
// blend and in which pixels an edge covers, so a match allows a small difference per channel
// and a small share of pixels beyond it.
#include <cstddef>
#include <filesystem>

#include "engine/core/result.hpp"
#include "engine/resources/sprite.hpp"

namespace platform {

struct ImageTolerance {
  int channel = 8;                // largest difference of one channel that still matches
  double outlier_share = 0.002;  // share of the pixels allowed beyond it
};

struct ImageDiff {
  std::size_t outliers = 0;
  std::size_t pixels = 0;
  int worst_channel = 0;
  engine::Sprite picture;  // the expected image greyed out, outliers in red
};

// Both pictures must have one size.
ImageDiff diff_images(const engine::Sprite& actual, const engine::Sprite& expected, int channel_tolerance);

// Fails, naming the counts, when `actual` differs from the PNG at `reference` beyond the
// tolerance or has another size; then writes the diff picture to `diff_file`.
engine::Result<void> match_reference(const engine::Sprite& actual, const std::filesystem::path& reference,
                                     const ImageTolerance& tolerance, const std::filesystem::path& diff_file);

}  // namespace platform

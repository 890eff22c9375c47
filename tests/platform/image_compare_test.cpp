/*
 * Checks PNG writing and reading and the comparison of a picture with a reference file, using a
 * small generated picture in a temporary directory of the test's own. The round trip comes first
 * because the comparison tests rely on it: they write the reference with write_png and read the
 * difference picture back with read_png. The refusals matter as much as the successes, so error
 * texts are compared and no file may be left where none was due.
 */
#include "platform/image_compare.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/png_file.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int k_size = 20;  // 400 pixels

engine::Sprite gradient() {
  engine::Sprite s{"gradient", k_size, k_size, std::vector<std::uint8_t>(k_size * k_size * 4)};
  // Values run from 20 to 219. Adding the largest delta used below, 30, gives at most 249, so no
  // channel wraps, and no untouched pixel can look like the pure red mark.
  for (std::size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = static_cast<std::uint8_t>((i * 7) % 200 + 20);
  return s;
}

class ImageCompareTest : public ::testing::Test {
 protected:
  // Process id and test name keep parallel runs apart. Only the path is built here; the directory
  // is not created.
  ImageCompareTest()
      : root_(fs::temp_directory_path() / ("skyvane_images_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {}
  ~ImageCompareTest() override { fs::remove_all(root_); }

  // Uses EXPECT because ASSERT cannot be used in a function that returns a value.
  fs::path reference() {
    const fs::path file = root_ / "reference.png";
    EXPECT_TRUE(write_png(file, gradient()));
    return file;
  }

  fs::path root_;
};

TEST_F(ImageCompareTest, PngWrittenReadsBackTheSamePixels) {
  auto read = read_png(reference());
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->width, k_size);
  EXPECT_EQ(read->height, k_size);
  EXPECT_EQ(read->pixels, gradient().pixels);
}

TEST_F(ImageCompareTest, PictureWhosePixelsDoNotFitItsSizeIsNotWritten) {
  engine::Sprite broken = gradient();
  // Leaves 1599 bytes where 20 x 20 x 4 needs 1600.
  broken.pixels.pop_back();
  auto written = write_png(root_ / "broken.png", broken);
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().find("do not match its size 20x20"), std::string::npos) << written.error();
  EXPECT_FALSE(fs::exists(root_ / "broken.png"));
}

TEST_F(ImageCompareTest, APictureGoesIntoNoFifoWhichWouldWaitForAReader) {
  // mkfifo does not create parent directories, so this one has to exist first.
  fs::create_directories(root_);
  const fs::path fifo = root_ / "shot.png";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for writing normally blocks until someone reads, so without the refusal this
  // call would hang the test.
  auto written = write_png(fifo, gradient());
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error(), fifo.string() + ": is not a regular file");
}

struct MatchCase {
  const char* name;
  int changed_pixels;  // from the first, every channel moved by `delta`
  int delta;
  bool matches;
};

class ReferenceMatch : public ImageCompareTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(ReferenceMatch, AllowsSmallChannelDifferencesAndAFewOutliers) {
  const MatchCase& c = GetParam();
  engine::Sprite actual = gradient();
  for (int p = 0; p < c.changed_pixels; ++p) {
    for (int ch = 0; ch < 4; ++ch) actual.pixels[static_cast<std::size_t>(p * 4 + ch)] += static_cast<std::uint8_t>(c.delta);
  }
  // Nothing creates "out" beforehand, so a failed comparison has to make the directory itself.
  const fs::path diff = root_ / "out" / "diff.png";
  // 8 per channel, and 2 of the 400 pixels beyond that.
  auto result = match_reference(actual, reference(), {8, 0.005}, diff);
  EXPECT_EQ(result.ok(), c.matches) << result.error();
  // A difference picture is written exactly when the comparison fails.
  EXPECT_EQ(fs::exists(diff), !c.matches);
  if (c.matches) return;
  EXPECT_NE(result.error().find(std::to_string(c.changed_pixels) + " of 400 pixels"), std::string::npos)
      << result.error();
  auto picture = read_png(diff);
  ASSERT_TRUE(picture) << picture.error();
  // Exactly the changed pixels are marked.
  int wrongly_marked = 0;
  // Steps by pixel, four bytes at a time, so p / 4 is the pixel's index.
  for (std::size_t p = 0; p < picture->pixels.size(); p += 4) {
    const bool marked = picture->pixels[p] == 255 && picture->pixels[p + 1] == 0 && picture->pixels[p + 2] == 0;
    // Counts both a changed pixel without a mark and a mark on an unchanged one. With three
    // outliers, pixels 0 to 2 must be red and 3 to 399 must not.
    wrongly_marked += marked != (p / 4 < static_cast<std::size_t>(c.changed_pixels)) ? 1 : 0;
  }
  EXPECT_EQ(wrongly_marked, 0);
}

// The cases sit on both sides of each limit: a difference of 8 passes and 9 fails, and 0.005 * 400
// = 2 outliers pass where 3 fail.
INSTANTIATE_TEST_SUITE_P(Cases, ReferenceMatch,
                         ::testing::Values(MatchCase{"Identical", 0, 0, true},
                                           MatchCase{"EveryPixelWithinTolerance", 400, 8, true},
                                           MatchCase{"TwoOutliersAllowed", 2, 30, true},
                                           MatchCase{"ThreeOutliersTooMany", 3, 30, false},
                                           MatchCase{"EveryPixelJustBeyond", 400, 9, false}),
                         [](const ::testing::TestParamInfo<MatchCase>& p) { return std::string(p.param.name); });

// Both failures come before any pixels can be compared, and each message must say what was wrong:
// the two sizes, or the file that is not there.
TEST_F(ImageCompareTest, OtherSizeOrMissingReferenceFailsNamingIt) {
  engine::Sprite small{"small", 2, 2, std::vector<std::uint8_t>(16, 0)};
  auto other_size = match_reference(small, reference(), {}, root_ / "diff.png");
  ASSERT_FALSE(other_size);
  EXPECT_NE(other_size.error().find("the picture is 2x2, the reference 20x20"), std::string::npos)
      << other_size.error();
  auto missing = match_reference(gradient(), root_ / "none.png", {}, root_ / "diff.png");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("none.png"), std::string::npos) << missing.error();
}

}  // namespace
}  // namespace platform

// The overview command as a level designer runs it: a picture per map, the track drawn from
// above where the map puts it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/offscreen_gl.hpp"
#include "platform/png_file.hpp"

namespace {

namespace fs = std::filesystem;

// As the tool draws: five pixels a unit, fourteen units of margin; map 0 starts at x = 0 and
// bends right to x = 16.
constexpr int k_pixels_per_unit = 5;
constexpr int k_margin = 14;

std::array<int, 3> rgb_at(const engine::Sprite& picture, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4;
  return {picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2]};
}

TEST(MapOverview, DrawsEachMapFromAboveWithTheRoadWhereItRuns) {
  if (auto gl = platform::OffscreenGl::open(render::GlApi::desktop_330, 1, 1); !gl) {
    if (std::getenv("SKYVANE_REQUIRE_GL")) FAIL() << gl.error();
    GTEST_SKIP() << gl.error();
  }
  const fs::path dir = fs::temp_directory_path() / ("skyvane-overview-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::string command = std::string(SKYVANE_MAP_OVERVIEW) + " " + dir.string() + " 0 49";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  auto first = platform::read_png(dir / "map_0.png");
  auto last = platform::read_png(dir / "map_49.png");
  fs::remove_all(dir);
  ASSERT_TRUE(first.ok()) << first.error();
  ASSERT_TRUE(last.ok()) << last.error();
  EXPECT_GT(first->height, first->width) << "the track runs up the picture";
  EXPECT_GT(last->height, first->height) << "the last map is the longer one";

  // The start of the track, just above the bottom margin: violet road, not sky.
  const auto road = rgb_at(*first, k_margin * k_pixels_per_unit, first->height - k_margin * k_pixels_per_unit - 5);
  const auto sky = rgb_at(*first, 2, 2);
  EXPECT_GT(road[2], road[1] + 40) << "blue of the road over its green";
  EXPECT_LT(road[1], sky[1] - 40) << "the sky is greener than the road";
}

}  // namespace

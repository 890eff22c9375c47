/*
 * Checks that parse_sprite_slices turns JSON entries into left, top, right and bottom borders, and
 * that a bad entry gives an error naming both the file and the picture.
 */
#include "engine/view/sprite_slices.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(SpriteSlices, ReadsTheFourSidesOfEachPicture) {
  const Result<SpriteSlices> slices = parse_sprite_slices(R"({"button": [12, 10, 12.5, 0]})", "slices.json");
  ASSERT_TRUE(slices) << slices.error();
  const ImageBorder& border = slices->at("button");
  EXPECT_EQ(border.left, 12.0f);
  EXPECT_EQ(border.top, 10.0f);
  EXPECT_EQ(border.right, 12.5f);
  EXPECT_EQ(border.bottom, 0.0f);
}

TEST(SpriteSlices, ASideANumberOfPixelsCannotBeIsRefusedNamingThePicture) {
  // 1e39 is past the largest float, about 3.4e38, and -1e-50 would round to minus zero as a float,
  // so the sign has to be checked before the number is narrowed.
  for (const char* sides : {"[1e39, 0, 0, 0]", "[0, -1, 0, 0]", "[0, 0, -1e-50, 0]", "[1, 2, 3]", "[1, 2, 3, \"4\"]"}) {
    const Result<SpriteSlices> slices = parse_sprite_slices(std::string(R"({"panel": )") + sides + "}", "slices.json");
    ASSERT_FALSE(slices) << sides;
    EXPECT_EQ(slices.error(), "slices.json: \"panel\" must be [left, top, right, bottom], pixels >= 0") << sides;
  }
}

}  // namespace
}  // namespace engine

// The shipped pictures are a complete set: every picture a screen shows loads, the stretchable
// ones' borders fit inside them, and no SVG source was left without its rasterised PNG.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/read_text_file.hpp"
#include "engine/ui/image.hpp"
#include "game/arrows/game_pool_item_type.hpp"
#include "game/ui/coin_animation_builder.hpp"
#include "tests/game/flow/game_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

// Picture names here have no file extension: index 0 gives "Skyvane/Image/Arrow/0".
constexpr const char* k_skin_picture_prefix = "Skyvane/Image/Arrow/";

// Declared ahead because PictureSet holds a pointer to a member of the fixture, while the
// fixture's base takes PictureSet as its parameter type.
class ShippedPictureSet;

struct PictureSet {
  const char* name;
  std::set<std::string> (ShippedPictureSet::*names)();
};

// GoogleTest finds this by argument-dependent lookup and prints the set's name in messages instead
// of the struct's raw bytes.
void PrintTo(const PictureSet& set, std::ostream* out) { *out << set.name; }

class ShippedPictureSet : public GameTestWorld, public ::testing::WithParamInterface<PictureSet> {
 public:
  std::set<std::string> entry_screen() {
    start_app();
    return shown_pictures();
  }
  std::set<std::string> game_screens() {
    enter_game();
    return shown_pictures();
  }
  std::set<std::string> flying_coin() {
    // The coin is built from a template, so one has to be put in the world before its images can
    // be found.
    world_.instantiate(coin_template());
    return shown_pictures();
  }
  std::set<std::string> skins() {
    std::set<std::string> names;
    // Goes by the pool's item count without loading a screen, so raising the count without
    // shipping a picture for the new index fails the test.
    for (int i = 0; i < k_game_pool_item_count; ++i) names.insert(k_skin_picture_prefix + std::to_string(i));
    return names;
  }

 private:
  // Picture names of every image in the loaded scenes, hidden ones included.
  std::set<std::string> shown_pictures() const {
    std::set<std::string> names;
    // An image with an empty sprite name has nothing to load, so it is left out; a picture shown
    // by several images is checked once.
    for (const engine::Image* image : world_.find_objects_of_type<engine::Image>(true))
      if (!image->sprite().empty()) names.insert(image->sprite());
    return names;
  }
};

const PictureSet k_picture_sets[] = {
    {"EntryScreen", &ShippedPictureSet::entry_screen},
    {"HudAndResultScreens", &ShippedPictureSet::game_screens},
    {"FlyingCoin", &ShippedPictureSet::flying_coin},
    {"Skins", &ShippedPictureSet::skins},
};

TEST_P(ShippedPictureSet, EveryPictureLoads) {
  const std::set<std::string> names = (this->*GetParam().names)();
  // Without this, a screen that failed to put up images would pass with nothing checked.
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) {
    const auto loaded = resources_.sprite(name);
    EXPECT_TRUE(loaded) << loaded.error();
  }
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, ShippedPictureSet, ::testing::ValuesIn(k_picture_sets),
                         [](const ::testing::TestParamInfo<PictureSet>& p) { return std::string(p.param.name); });

using UiPicturesTest = GameTestWorld;

TEST_F(UiPicturesTest, SliceBordersNameAPictureAndLeaveItAMiddle) {
  const auto text = engine::read_text_file(shipped_assets() / "images/slices.json");
  ASSERT_TRUE(text) << text.error();
  const auto slices = nlohmann::json::parse(*text);
  ASSERT_TRUE(slices.is_object());
  for (const auto& [name, border] : slices.items()) {
    const auto loaded = resources_.sprite(name);
    ASSERT_TRUE(loaded) << loaded.error();
    ASSERT_TRUE(border.is_array() && border.size() == 4) << name;
    const engine::Sprite& sprite = **loaded;
    // Left plus right must stay below the width: borders of 16 and 16 on a 32-pixel picture fail,
    // as no middle column is left.
    const int left = border[0], top = border[1], right = border[2], bottom = border[3];
    EXPECT_TRUE(left >= 0 && top >= 0 && right >= 0 && bottom >= 0) << name;
    EXPECT_LT(left + right, sprite.width) << name;
    EXPECT_LT(top + bottom, sprite.height) << name;
  }
}

TEST_F(UiPicturesTest, EverySourceHasItsPictureAtTheSizeItDeclares) {
  const std::filesystem::path sources = shipped_assets() / "ui-src";
  // Width must come before height and both must be bare whole numbers: "24" matches, "24px" and
  // "24.5" do not. The whitespace before each name keeps attributes such as stroke-width from
  // matching.
  const std::regex size(R"re(<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)")re");
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    if (entry.path().extension() != ".svg") continue;
    ++count;
    // For example, ui-src/a/b.svg becomes "a/b", with forward slashes on every platform.
    const std::string name = entry.path().lexically_relative(sources).replace_extension().generic_string();
    const auto svg = engine::read_text_file(entry.path());
    ASSERT_TRUE(svg) << svg.error();
    std::smatch declared;
    ASSERT_TRUE(std::regex_search(*svg, declared, size)) << name << ": no width and height in pixels";
    const auto loaded = resources_.sprite(name);
    ASSERT_TRUE(loaded) << loaded.error() << " (run scripts/make-ui-images)";
    EXPECT_EQ((*loaded)->width, std::stoi(declared[1])) << name << " is stale: run scripts/make-ui-images";
    EXPECT_EQ((*loaded)->height, std::stoi(declared[2])) << name << " is stale: run scripts/make-ui-images";
  }
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace ZandrelSkyvane

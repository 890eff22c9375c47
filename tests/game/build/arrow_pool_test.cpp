/*
 * Checks the arrow configuration from text to registered templates. The first tests feed JSON text
 * to parse_arrow_pool_config and look at the values or the error it returns. The later ones run
 * register_arrow_pool on a world with a temporary assets folder, which needs the pool service, the
 * Resources service and a usable config/arrows.json. When one of these is lacking, it returns an
 * error and registers no template.
 */
#include "game/build/arrow_pool.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/world.hpp"
#include "engine/pool/object_pool.hpp"
#include "engine/resources/resources.hpp"
#include "game/arrows/arrow_pool_config.hpp"
#include "game/arrows/game_pool_controller.hpp"

namespace ZandrelSkyvane {
namespace {

// A clip that passes the rules: the duration is above 0, the peak lies strictly between 0 and the
// duration, and the overshoot is at least 1.
constexpr const char* k_clip = R"({"duration": 0.3, "peak_time": 0.2, "overshoot": 1.1})";

// The argument is pasted in as raw JSON, so "7" becomes a number and not a string. The barbecue
// clip stays valid, which leaves show_arrow as the one possible cause of an error.
std::string config_with(const std::string& show_arrow) {
  return R"({"show_arrow": )" + show_arrow + R"(, "show_barbecue_arrow": )" + k_clip + "}";
}

// The fields differ between the two clips, so values read from the wrong clip would show. The
// overshoot of 1.0 is the lowest accepted value.
TEST(ArrowPoolConfig, ReadsBothShowClips) {
  const auto config = parse_arrow_pool_config(
      R"({"show_arrow": {"duration": 0.4, "peak_time": 0.25, "overshoot": 1.2},
          "show_barbecue_arrow": {"duration": 0.5, "peak_time": 0.1, "overshoot": 1.0}})",
      "arrows.json");
  ASSERT_TRUE(config) << config.error();
  EXPECT_FLOAT_EQ(config->show_arrow.duration, 0.4f);
  EXPECT_FLOAT_EQ(config->show_arrow.peak_time, 0.25f);
  EXPECT_FLOAT_EQ(config->show_arrow.overshoot, 1.2f);
  EXPECT_FLOAT_EQ(config->show_barbecue_arrow.duration, 0.5f);
  EXPECT_FLOAT_EQ(config->show_barbecue_arrow.peak_time, 0.1f);
  EXPECT_FLOAT_EQ(config->show_barbecue_arrow.overshoot, 1.0f);
}

TEST(ArrowPoolConfig, RejectsUnusableTextNamingTheFileAndField) {
  struct Case {
    std::string text;
    const char* error_part;
  };
  // Each text is broken in one way and paired with a part of the expected error. 1e300 is a valid
  // JSON number but too large for a float, so it counts as not finite. A peak_time equal to the
  // duration of 0.3 is refused, as is 0, and an overshoot of 0.9 falls below the limit of 1. A
  // duration written as a string gives the same error as a missing one.
  const Case cases[] = {
      {"{", "arrows.json: "},
      {"[]", "not a JSON object"},
      {R"({"show_arrow": )" + std::string(k_clip) + "}", "show_barbecue_arrow: missing"},
      {config_with("7"), "show_arrow: missing or not an object"},
      {config_with(R"({"peak_time": 0.2, "overshoot": 1.1})"), "show_arrow.duration: missing"},
      {config_with(R"({"duration": "0.3", "peak_time": 0.2, "overshoot": 1.1})"), "show_arrow.duration: missing"},
      {config_with(R"({"duration": 1e300, "peak_time": 0.2, "overshoot": 1.1})"), "show_arrow.duration: not a finite"},
      {config_with(R"({"duration": 0, "peak_time": 0.2, "overshoot": 1.1})"), "show_arrow.duration: must be above 0"},
      {config_with(R"({"duration": 0.3, "peak_time": 0.3, "overshoot": 1.1})"), "show_arrow.peak_time"},
      {config_with(R"({"duration": 0.3, "peak_time": 0, "overshoot": 1.1})"), "show_arrow.peak_time"},
      {config_with(R"({"duration": 0.3, "peak_time": 0.2, "overshoot": 0.9})"), "show_arrow.overshoot"},
  };
  for (const Case& c : cases) {
    const auto config = parse_arrow_pool_config(c.text, "arrows.json");
    ASSERT_FALSE(config) << c.text;
    EXPECT_NE(config.error().find(c.error_part), std::string::npos) << c.text << " -> " << config.error();
  }
}

class RegisterArrowPoolTest : public ::testing::Test {
 protected:
  RegisterArrowPoolTest()
      : assets_(std::filesystem::temp_directory_path() /
                (std::string("skyvane_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Clears what an earlier run may have left behind. The folder is not created here, so a test
    // without a config file really finds none.
    std::filesystem::remove_all(assets_);
  }
  ~RegisterArrowPoolTest() override { std::filesystem::remove_all(assets_); }

  std::filesystem::path assets_;
  engine::World world_;
};

// Goes through the failures in order: no services, then services without a config file, then a
// file whose show_arrow object is empty. The pool and the resources are checked at the end, so a
// template left behind by one of the calls made after they exist would be found.
TEST_F(RegisterArrowPoolTest, FailsAndRegistersNothingWithoutItsServicesOrAUsableConfig) {
  EXPECT_FALSE(register_arrow_pool(world_));

  auto& pool = world_.services().emplace<engine::ObjectPool>(world_);
  auto& resources = world_.services().emplace<engine::Resources>(world_, assets_.string());
  const engine::Result<> missing = register_arrow_pool(world_);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("config/arrows.json: cannot open"), std::string::npos) << missing.error();

  std::filesystem::create_directories(assets_ / "config");
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // read.
  std::ofstream(assets_ / "config/arrows.json") << config_with("{}");
  EXPECT_FALSE(register_arrow_pool(world_));

  EXPECT_FALSE(pool.has_template(k_arrow_pool_name, "FishboneArrow"));
  EXPECT_FALSE(resources.has_template(k_wooden_arrow_path));
}

TEST_F(RegisterArrowPoolTest, PutsTheTwelveKindsInThePoolAndTheWoodenOneInResources) {
  auto& pool = world_.services().emplace<engine::ObjectPool>(world_);
  auto& resources = world_.services().emplace<engine::Resources>(world_, assets_.string());
  std::filesystem::create_directories(assets_ / "config");
  std::ofstream(assets_ / "config/arrows.json") << config_with(k_clip);

  const engine::Result<> registered = register_arrow_pool(world_);
  ASSERT_TRUE(registered) << registered.error();
  for (int i = 0; i < k_game_pool_item_count; ++i)
    EXPECT_TRUE(pool.has_template(k_arrow_pool_name, game_pool_item_name(static_cast<GamePoolItemType>(i)))) << i;
  // The wooden kind is registered with Resources under its path and must stay out of the pool,
  // which is why a test that wants it pooled adds its own entry.
  EXPECT_FALSE(pool.has_template(k_arrow_pool_name, "WoodenArrow"));
  EXPECT_TRUE(resources.has_template(k_wooden_arrow_path));
}

}  // namespace
}  // namespace ZandrelSkyvane

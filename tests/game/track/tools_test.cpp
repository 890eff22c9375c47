/*
 * Tests the Tools helpers, which round a float to a number of decimals, make a list of default
 * objects and work out a turn toward a target. Rounding comes in three forms that differ in result
 * type, and the tests pass the same inputs through all of them. The turn depends on the world's
 * frame time and is only returned, so applying it is left to the caller.
 */
#include "game/track/tools.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace ZandrelSkyvane {
namespace {

TEST(ToolsRounding, HalvesGoToEvenAfterWideningInEveryResultType) {
  struct Case {
    float number;
    int count;
    double wide;
    const char* text;
  };
  const Case cases[] = {
      {2.675f, 2, 2.67, "2.67"},  // the float is already below 2.675
      {1.25f, 1, 1.2, "1.2"},
      {1.75f, 1, 1.8, "1.8"},
      {0.125f, 2, 0.12, "0.12"},
      {2.5f, 0, 2.0, "2"},
      {3.5f, 0, 4.0, "4"},
      {-1.25f, 1, -1.2, "-1.2"},
      {0.0001f, 4, 0.0001, "0.0001"},
      {1e20f, 3, static_cast<double>(1e20f), "100000002004087734272"},
      {3.4e38f, 15, static_cast<double>(3.4e38f), "339999995214436424907732413799364296704"},
      {1e-5f, 10, 0.00001, "0.00001"},  // fixed notation, never an exponent
      // Where scaling by the power of ten first would round twice and miss.
      {-84.84745025634766f, 13, -84.8474502563477, "-84.8474502563477"},
      {-91.32037353515625f, 14, -91.32037353515625, "-91.32037353515625"},
      {31.638338088989258f, 15, 31.638338088989258, "31.638338088989258"},
  };
  for (const Case& c : cases) {
    const std::string where = std::to_string(c.number) + " to " + std::to_string(c.count);
    const auto single = Tools::floating_point_type_interception(c.number, c.count);
    const auto wide = Tools::floating_point_type_interception(c.number, c.count, 0);
    const auto text = Tools::floating_point_type_interception(c.number, c.count, 0.0f);
    // Checked before the results are dereferenced, since a refused count gives an error and no
    // value.
    ASSERT_TRUE(single.ok() && wide.ok() && text.ok()) << where;
    EXPECT_EQ(*single, static_cast<float>(c.wide)) << where;
    EXPECT_DOUBLE_EQ(*wide, c.wide) << where;
    EXPECT_EQ(*text, c.text) << where;
  }
}

TEST(ToolsRounding, FifteenDecimalsIsTheMostAndBelowZeroIsRefused) {
  EXPECT_TRUE(Tools::floating_point_type_interception(2.675f, 15, 0).ok());
  EXPECT_TRUE(Tools::floating_point_type_interception(2.675f, 0, 0).ok());
  // The numbers just outside both ends and the extremes of int. The lowest is written as a
  // subtraction because 2147483648 by itself does not fit an int.
  for (const int count : {-1, 16, -2147483647 - 1, 2147483647}) {
    const std::string expected =
        "floating_point_type_interception: " + std::to_string(count) + " decimals is outside 0 to 15";
    EXPECT_EQ(Tools::floating_point_type_interception(1.5f, count).error(), expected);
    EXPECT_EQ(Tools::floating_point_type_interception(1.5f, count, 0).error(), expected);
    EXPECT_EQ(Tools::floating_point_type_interception(1.5f, count, 0.0f).error(), expected);
  }
}

struct Made {
  // Not 0, so an object that was merely zeroed would be noticed.
  int value = 7;
};

TEST(ToolsCreateList, MakesCountDefaultInstancesAndNothingForZeroOrLess) {
  EXPECT_TRUE(Tools::create_list<Made>(0).empty());
  // A negative count has to be caught before it becomes a size, where -3 would turn into a huge
  // number.
  EXPECT_TRUE(Tools::create_list<Made>(-3).empty());
  const std::vector<Made> three = Tools::create_list<Made>(3);
  ASSERT_EQ(three.size(), 3u);
  for (const Made& m : three) EXPECT_EQ(m.value, 7);
}

TEST(ToolsLookAt, TurnsTheFrameTimesSpeedShareOfTheWayAndAppliesNothing) {
  engine::World world;
  engine::GameObject& self = world.create_object("self");
  engine::GameObject& target = world.create_object("target");
  target.transform().set_position({5, 0, 0});
  world.step(1, 0.1);  // a frame time of 0.1 s
  const engine::Quat facing_target = engine::look_rotation({1, 0, 0});
  struct Case {
    float speed;
    engine::Quat expected;
  };
  // The share of the way is speed times the frame time of 0.1: speed 5 gives 0.5, 10 gives 1, and
  // 50 would give 5 but is held at 1.
  const Case cases[] = {
      {5.0f, glm::slerp(engine::Quat(1, 0, 0, 0), facing_target, 0.5f)},
      {10.0f, facing_target},
      {50.0f, facing_target},  // never past the target
      {0.0f, engine::Quat(1, 0, 0, 0)},
  };
  const Tools tools;
  for (const Case& c : cases) {
    const engine::Quat turned = tools.CameraRotateToLookAt(self.transform(), target.transform(), c.speed);
    // The dot product of two equal unit quaternions is 1, which allows for small rounding
    // differences in the parts.
    EXPECT_NEAR(glm::dot(turned, c.expected), 1.0f, 1e-5f) << "speed " << c.speed;
  }
  EXPECT_EQ(self.transform().rotation(), engine::Quat(1, 0, 0, 0));
  // A target on the object itself gives no direction to turn to.
  target.transform().set_position({0, 0, 0});
  // A rotation other than the identity, so that keeping the current one can be told from returning
  // a default.
  self.transform().set_euler_angles({0, 30, 0});
  EXPECT_EQ(tools.CameraRotateToLookAt(self.transform(), target.transform(), 5.0f), self.transform().rotation());
}

}  // namespace
}  // namespace ZandrelSkyvane

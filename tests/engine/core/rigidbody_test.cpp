#include "engine/core/rigidbody.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

TEST(Rigidbody, FallsUnderGravityEachFixedStepOnlyWhileItIsOn) {
  World world;
  auto& body = world.create_object("brick").add_component<Rigidbody>();
  body.use_gravity = false;
  world.step(50, 0.02);
  EXPECT_EQ(body.transform().position(), Vec3(0.0f));

  body.use_gravity = true;
  world.step(50, 0.02);  // one second of fixed steps
  EXPECT_NEAR(body.velocity.y, -9.81f, 1e-3f);
  // Velocity first, then position: a little more than half g t^2.
  EXPECT_NEAR(body.transform().position().y, -0.5f * 9.81f * 1.02f, 1e-3f);

  body.use_gravity = false;
  const float y = body.transform().position().y;
  world.step(50, 0.02);
  EXPECT_NEAR(body.transform().position().y, y - 9.81f, 1e-3f) << "it keeps its speed";
}

}  // namespace
}  // namespace engine

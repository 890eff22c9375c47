/*
 * Launches waves of coins from a source to a target and checks how many are made, in which frame,
 * how they travel and that they are gone on arrival. A coin is created through mCoinTemplate,
 * which the tests replace with a lambda that keeps a reference to each copy; that list is what
 * wave sizes, live coins and paths are read from. Play, getPlay and BeginAnimation start a run,
 * whose first wave exists when the call returns, and stepping the world brings the later waves and
 * moves the coins. The progress rate is distance divided by mMoveSpeed, so a longer flight takes
 * less time: 50 units at speed 10 give 5 a second and 12 frames.
 */
#include "game/ui/coin_animation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace ZandrelSkyvane {
namespace {

// A coin animation on a plain object (no canvas: distances are world units) whose coin template
// records every copy it makes and the frame it was made in.
class CoinAnimationTest : public ::testing::Test {
 protected:
  CoinAnimationTest() {
    engine::GameObject& object = world.create_object("coin_fly");
    coins = &object.add_component<CoinAnimation>();
    coins->mCoinTemplate = {[this](engine::World& w) -> engine::GameObject& {
      engine::GameObject& coin = w.create_object("coin");
      made.push_back({coin.transform(), w.time().frame_count});
      return coin;
    }};
    // A flat curve at 1 keeps progress steady, so flight times follow from distance and speed
    // alone. The curve tests put their own curve in its place.
    coins->mMoveSpeedCurve = engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 1.0f}});
    world.step(1);
  }

  // The reference turns empty when the coin is destroyed, while the entry stays, so indices into
  // made keep naming the same coin.
  struct Made {
    engine::Ref<engine::Transform> coin;
    std::uint64_t frame;
  };

  // Coins made in the same frame count as one wave. The map is ordered by frame number, so the
  // sizes come out in the order the waves were launched.
  std::vector<int> wave_sizes() const {
    std::map<std::uint64_t, int> by_frame;
    for (const Made& m : made) ++by_frame[m.frame];
    std::vector<int> sizes;
    for (const auto& [frame, n] : by_frame) sizes.push_back(n);
    return sizes;
  }

  int live_coins() const {
    int n = 0;
    for (const Made& m : made) n += m.coin ? 1 : 0;
    return n;
  }

  engine::World world;
  CoinAnimation* coins = nullptr;
  std::vector<Made> made;
};

struct WaveCase {
  int count;
  std::vector<int> waves;
};

// Twenty waves: eleven rising from 1 to 11, then nine falling from 10 to 2.
std::vector<int> up_and_down_to_twenty() {
  std::vector<int> w;
  for (int i = 1; i <= 11; ++i) w.push_back(i);
  for (int i = 10; i >= 2; --i) w.push_back(i);
  return w;
}

class CoinAnimationWaves : public CoinAnimationTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(CoinAnimationWaves, WavesGrowThenShrinkAndEveryCoinArrives) {
  const WaveCase& c = GetParam();
  CoinAnimation::Play(world, 0, engine::Vec3(0.0f), engine::Vec3(30.0f, 40.0f, 0.0f), c.count, false);
  // Twenty waves three frames apart leave within 57 frames and a flight takes about 12, so 300
  // frames let the largest case finish.
  world.step(300);
  EXPECT_EQ(wave_sizes(), c.waves);
  EXPECT_EQ(live_coins(), 0);
  EXPECT_EQ(coins->transform().child_count(), 0);
}

// The peak is count / 2 + 1 in whole numbers: 10 waves climb to 6 and then fall to 2, which makes
// 35 coins, while 5 waves climb to 3 and fall to 1. Counts of 0 and -3 are raised to one wave, and
// 50 is cut to twenty.
INSTANTIATE_TEST_SUITE_P(Counts, CoinAnimationWaves,
                         ::testing::Values(WaveCase{1, {1}}, WaveCase{2, {1, 2}}, WaveCase{3, {1, 2, 1}},
                                           WaveCase{5, {1, 2, 3, 2, 1}},
                                           WaveCase{10, {1, 2, 3, 4, 5, 6, 5, 4, 3, 2}},
                                           WaveCase{20, up_and_down_to_twenty()}, WaveCase{0, {1}},
                                           WaveCase{-3, {1}}, WaveCase{50, up_and_down_to_twenty()}),
                         [](const ::testing::TestParamInfo<WaveCase>& p) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so -3 becomes Minus3.
                           return (p.param.count < 0 ? "Minus" : "") + std::to_string(std::abs(p.param.count));
                         });

TEST_F(CoinAnimationTest, AWaveEveryThirdFrameAtSixtyFramesASecond) {
  CoinAnimation::Play(world, 0, engine::Vec3(0.0f), engine::Vec3(50.0f, 0.0f, 0.0f), 4, false);
  world.step(30);
  std::vector<std::uint64_t> frames;
  // made grows in creation order, so comparing with the last stored frame is enough to drop
  // repeats.
  for (const Made& m : made)
    if (frames.empty() || frames.back() != m.frame) frames.push_back(m.frame);
  ASSERT_EQ(frames.size(), 4u);
  for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 3u);
}

TEST_F(CoinAnimationTest, TenWavesFromAToBStartNearAAndFlyStraightToB) {
  engine::GameObject& a = world.create_object("a");
  a.transform().set_position({-20.0f, 5.0f, 0.0f});
  engine::GameObject& b = world.create_object("b");
  b.transform().set_position({40.0f, 85.0f, 0.0f});
  coins->startRangeOffect = 2.0f;
  coins->getPlay(0, 10, &a.transform(), &b.transform(), false, nullptr);

  const engine::Vec3 source = a.transform().position();
  const engine::Vec3 target = b.transform().position();
  // The progress step of one frame: distance / speed (F) times the flat curve times 1/60 s.
  const float step = glm::length(target - source) / coins->mMoveSpeed / 60.0f;
  std::map<std::size_t, engine::Vec3> first, last;
  // With no coin in the air the loop still runs on until all 35 are made, so a gap between two
  // waves does not end it. The 400 frames bound a run that never finishes.
  for (int frame = 0; frame < 400 && (made.empty() || live_coins() > 0 || made.size() < 35); ++frame) {
    for (std::size_t i = 0; i < made.size(); ++i) {
      if (!made[i].coin) continue;
      const engine::Vec3 p = made[i].coin->position();
      // try_emplace keeps the first sample and the assignment below overwrites the last, so each
      // coin ends up with its start and its final place before it vanished.
      first.try_emplace(i, p);
      last[i] = p;
    }
    world.step(1);
  }
  ASSERT_EQ(made.size(), 35u);
  EXPECT_EQ(live_coins(), 0);
  for (std::size_t i = 0; i < made.size(); ++i) {
    const engine::Vec3 start = first.at(i);
    for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(start[axis] - source[axis]), 2.0f) << "coin " << i;
    const engine::Vec3 end = last.at(i);
    const float flight = glm::length(target - start);
    // A coin is gone in the frame it arrives, so the last sample falls short of the target. Two
    // frames of progress are allowed for that gap, scaled by the coin's own distance.
    EXPECT_LE(glm::length(target - end), 2.0f * step * flight + 1e-3f) << "coin " << i;
    // On the straight line from its start to the target.
    EXPECT_NEAR(glm::length(glm::cross(end - start, target - start)) / flight, 0.0f, 1e-2f) << "coin " << i;
  }
}

struct CurveCase {
  const char* name;
  engine::AnimationCurve curve;
  int frames_to_halfway;
  int frames_to_arrive;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class CoinAnimationCurve : public CoinAnimationTest, public ::testing::WithParamInterface<CurveCase> {};

// Progress grows by F = 5 a second times the curve read at the coin's own progress, never less than 0.1 times.
TEST_P(CoinAnimationCurve, BeginAnimationReturnsDistanceOverSpeedAndTheCurveSetsThePace) {
  const CurveCase& c = GetParam();
  coins->mMoveSpeedCurve = c.curve;
  // The offset (30, 40) is 50 units long, and 50 / 10 gives the 5.
  EXPECT_FLOAT_EQ(coins->BeginAnimation(0, engine::Vec3(0.0f), engine::Vec3(30.0f, 40.0f, 0.0f), 1, false), 5.0f);
  int frames = 0;
  int halfway = -1;
  while (live_coins() > 0 && frames < 400) {
    world.step(1);
    ++frames;
    // The coin's reference is tested first because the coin may have been destroyed in this very
    // step. Half of the 30 units along x is 15.
    if (halfway < 0 && made.at(0).coin && made.at(0).coin->position().x >= 15.0f) halfway = frames;
  }
  EXPECT_EQ(halfway, c.frames_to_halfway);
  EXPECT_EQ(frames, c.frames_to_arrive);
}

// On the flat curve progress gains 5 / 60 = 1/12 a frame and arrives in 12. On the dipping one the
// floor of 0.1 still moves a coin by 1/120 a frame around a quarter of the way, where the curve
// itself reads 0.
INSTANTIATE_TEST_SUITE_P(
    Curves, CoinAnimationCurve,
    ::testing::Values(CurveCase{"Flat", engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 1.0f}}), 7, 12},
                      // Slow early, so the first half takes far longer than the second.
                      CurveCase{"DipsToZero", engine::AnimationCurve({{0.0f, 1.0f}, {0.25f, 0.0f}, {1.0f, 1.0f}}), 37, 46}),
    [](const ::testing::TestParamInfo<CurveCase>& p) { return p.param.name; });

TEST_F(CoinAnimationTest, SpinningCoinsTurnAndStillCoinsKeepTheTemplatesPose) {
  CoinAnimation::Play(world, 0, engine::Vec3(0.0f), engine::Vec3(100.0f, 0.0f, 0.0f), 1, false);
  const engine::Quat spun_at_start = made.at(0).coin->rotation();
  world.step(2);
  // Two quaternions describe the same orientation when the absolute value of their dot product is
  // 1, so a value below 0.9999 means the coin has turned.
  EXPECT_LT(std::abs(glm::dot(made.at(0).coin->rotation(), spun_at_start)), 0.9999f);

  engine::GameObject& counter = world.create_object("counter");
  counter.transform().set_position({100.0f, 0.0f, 0.0f});
  // No target is passed here, only the counter's transform, and the still run raises mMoveSpeed
  // from 10 to 60.
  coins->getPlay(0, 1, &coins->transform(), nullptr, true, &counter.transform());
  EXPECT_FLOAT_EQ(coins->mMoveSpeed, 60.0f);
  ASSERT_EQ(made.size(), 2u);
  world.step(2);
  const engine::Quat still = made.at(1).coin->rotation();
  EXPECT_NEAR(std::abs(glm::dot(still, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f))), 1.0f, 1e-6f);
}

TEST_F(CoinAnimationTest, ASourceOnTheTargetSendsItsCoinsHomeAtOnce) {
  // A distance of zero gives a progress rate of zero, with which a coin would hang in place for
  // good. Three waves are 1 + 2 + 1 = 4 coins, and all of them have to be gone.
  EXPECT_EQ(coins->BeginAnimation(0, engine::Vec3(3.0f), engine::Vec3(3.0f), 3, false), 0.0f);
  world.step(20);
  EXPECT_EQ(made.size(), 4u);
  EXPECT_EQ(live_coins(), 0);
}

TEST_F(CoinAnimationTest, PlayWithoutALiveInstanceDoesNothing) {
  // The coins pointer dangles from here on, so the rest of the test goes through the world.
  world.destroy_immediate(coins->game_object());
  EXPECT_FALSE(CoinAnimation::Instance(world));
  CoinAnimation::Play(world, 0, engine::Vec3(0.0f), engine::Vec3(10.0f), 5, false);
  world.step(5);
  EXPECT_TRUE(made.empty());
}

TEST(CoinAnimationCanvas, SpeedAndStartRangeAreCanvasUnitsOnAnyScreen) {
  engine::World world;
  auto& input = world.services().emplace<engine::Input>(world);
  input.set_screen_size(2160, 3840);  // twice the reference resolution: two pixels per canvas unit
  engine::GameObject& canvas = world.create_object("canvas");
  canvas.add_component<engine::Canvas>();
  engine::GameObject& layer = world.create_object("coin_fly", &canvas.transform());
  engine::RectTransform::of(layer);
  auto& coins = layer.add_component<CoinAnimation>();
  coins.mMoveSpeed = 500.0f;
  coins.startRangeOffect = 10.0f;
  std::vector<engine::Ref<engine::Transform>> made;
  coins.mCoinTemplate = {[&made](engine::World& w) -> engine::GameObject& {
    engine::GameObject& coin = w.create_object("coin");
    made.push_back(coin.transform());
    return coin;
  }};
  world.step(1);

  const engine::Vec3 source{100.0f, 100.0f, 0.0f};
  // 2000 pixels are 1000 canvas units at this screen size, and 1000 / 500 = 2. Taking pixels for
  // units would return 4.
  EXPECT_FLOAT_EQ(coins.BeginAnimation(0, source, source + engine::Vec3(0.0f, 2000.0f, 0.0f), 10, false), 2.0f);
  std::vector<float> offsets;
  for (int frame = 0; frame < 40; ++frame) {
    for (std::size_t i = offsets.size(); i < made.size(); ++i)
      offsets.push_back(made[i] ? std::abs(made[i]->position().x - source.x) : -1.0f);
    world.step(1);
  }
  ASSERT_EQ(offsets.size(), 35u);
  float widest = 0.0f;
  for (float offset : offsets) {
    EXPECT_GE(offset, 0.0f);
    // Ten canvas units of scatter are up to 20 pixels. At least one of the 35 coins has to land
    // beyond 10, which could not happen if the range were taken in pixels.
    EXPECT_LE(offset, 20.0f);
    widest = std::max(widest, offset);
  }
  EXPECT_GT(widest, 10.0f);
}

}  // namespace
}  // namespace ZandrelSkyvane

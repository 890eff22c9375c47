/*
 * Flies bursts of coin copies from a source to a target, each burst run by its own coroutine. Play
 * passes a request to the world's registered instance, where BeginAnimation turns the distance
 * into a progress rate and starts OnAnimation. That routine releases waves through release_coin,
 * moves its coins each frame and destroys those that arrive. Bursts can overlap because each keeps
 * its own coin list, but they share the component's curve, wave interval and spin settings.
 */
#include "game/ui/coin_animation.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world_slot.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr int k_min_waves = 1;
constexpr int k_max_waves = 20;
// Floor for the speed curve, so a coin keeps advancing where the curve is zero or negative.
constexpr float k_min_curve_factor = 0.1f;
constexpr float k_full_turn_degrees = 360.0f;
constexpr float k_move_speed_after_rotate = 60.0f;

// Shoemake's method: three uniform draws give a uniformly distributed unit quaternion.
engine::Quat random_rotation(engine::Random& random) {
  constexpr float two_pi = 2.0f * std::numbers::pi_v<float>;
  const float u1 = random.value();
  const float u2 = random.value();
  const float u3 = random.value();
  const float a = std::sqrt(1.0f - u1);
  const float b = std::sqrt(u1);
  return engine::Quat(b * std::cos(two_pi * u3), a * std::sin(two_pi * u2), a * std::cos(two_pi * u2),
                      b * std::sin(two_pi * u3));
}

// UI rectangles place their objects lazily; bring this one up to date before reading its world position.
engine::Vec3 world_position(engine::Transform& t) {
  if (const auto* rt = t.game_object().get_component<engine::RectTransform>()) rt->sync();
  return t.position();
}

// Coins in the next wave after `released` waves: sizes climb by one to the middle, then fall. Five
// waves give 1, 2, 3, 2, 1; four give 1, 2, 3, 2; a single wave has one coin.
int wave_size(int count, int released) {
  const int h = count / 2;
  return released < h ? released + 1 : 2 * h - released + 1;
}

}  // namespace

CoinAnimation* CoinAnimation::Instance(engine::World& world) { return engine::world_slot<CoinAnimation>(world).get(); }

void CoinAnimation::start() {
  engine::Ref<CoinAnimation>& instance = engine::world_slot<CoinAnimation>(world());
  if (!instance) instance = this;
}

void CoinAnimation::Play(engine::World& world, int type, engine::Vec3 source, engine::Vec3 target, int count,
                         bool Isrotate) {
  if (CoinAnimation* coins = Instance(world)) coins->BeginAnimation(type, source, target, count, Isrotate);
}

float CoinAnimation::BeginAnimation(int type, engine::Vec3 source, engine::Vec3 target, int count, bool Isrotate) {
  // Scales canvas units to pixels. The quotient below multiplies progress per second in
  // OnAnimation: at 2, with a curve value of 1, a coin arrives in about half a second. A speed of
  // zero or less gives 0, which OnAnimation treats as immediate arrival.
  const float speed = mMoveSpeed * canvas_scale();
  const float fly_time = speed > 0.0f ? glm::length(target - source) / speed : 0.0f;
  start_routine(OnAnimation(fly_time, type, source, target, std::clamp(count, k_min_waves, k_max_waves), Isrotate));
  return fly_time;
}

void CoinAnimation::getPlay(int obj, int index, engine::Transform* textpos1, engine::Transform* textpos,
                            bool Isrotate, engine::Transform* pos) {
  engine::Transform* target = Isrotate ? pos : textpos;
  if (!textpos1 || !target) {
    engine::log_error("CoinAnimation: getPlay without a source or target transform");
    return;
  }
  Play(world(), obj, world_position(*textpos1), world_position(*target), index, Isrotate);
  // Set after Play, so a burst just begun here keeps the rate worked out from the old speed.
  if (Isrotate) mMoveSpeed = k_move_speed_after_rotate;
}

void CoinAnimation::GetPlay(int obj, int index, bool Isrotate, engine::Transform* pos) {
  getPlay(obj, index, Textpos1.get(), Textpos.get(), Isrotate, pos);
}

float CoinAnimation::canvas_scale() const {
  const auto* rt = game_object().get_component<engine::RectTransform>();
  const engine::Canvas* canvas = rt ? rt->root_canvas() : nullptr;
  return canvas ? canvas->scale_factor() : 1.0f;
}

void CoinAnimation::release_coin(int type, engine::Vec3 start, engine::Vec3 startIn, engine::Vec3 targetIn,
                                 bool Isrotate, std::vector<Coin>& coins) {
  // Checked for each coin; with a bad type the burst still counts through its waves and ends.
  if (type < 0 || type >= static_cast<int>(mCoinTemplate.size()) || !mCoinTemplate[static_cast<std::size_t>(type)]) {
    engine::log_error("CoinAnimation: no coin template " + std::to_string(type));
    return;
  }
  engine::Random& random = world().random();
  Coin coin;
  engine::GameObject& copy = world().instantiate(mCoinTemplate[static_cast<std::size_t>(type)]);
  engine::Transform& t = copy.transform();
  // With Isrotate the copy gets no random turn and its spin stays zero.
  if (!Isrotate) {
    for (int axis = 0; axis < 3; ++axis)
      coin.mRotateSpeed[axis] = random.range(0.0f, k_full_turn_degrees) * mRotateSpeed;
    t.set_position(start);
    t.set_rotation(random_rotation(random));
  }
  go = copy;
  copy.set_active(true);
  t.set_parent(&transform());
  t.set_local_scale(engine::Vec3(1.0f));
  const float offset = startRangeOffect * canvas_scale();
  // Each coin gets its own start so a wave spreads out: a range of 1 at scale 2 is up to 2 pixels
  // either way on each axis.
  for (int axis = 0; axis < 3; ++axis) coin.startIn[axis] = startIn[axis] + random.range(-offset, offset);
  coin.targetIn = targetIn;
  coin.mTransform = t;
  coins.push_back(coin);
}

engine::Routine CoinAnimation::OnAnimation(float flyTime, int type, engine::Vec3 startIn, engine::Vec3 targetIn,
                                           int count, bool Isrotate) {
  const engine::Vec3 start = startIn;
  std::vector<Coin> coins;
  float generateTime = 0.0f;
  float generateCount = 0.0f;
  const float moveSpeed = flyTime;

  for (;;) {
    const float dt = time().delta_time;
    // The interval counts down only on frames without a release. With mRate 0.03 and frames of
    // 0.016 seconds it goes 0.03, 0.014, -0.002, and the next wave leaves on the third frame after
    // the last.
    if (generateCount < static_cast<float>(count) && generateTime <= 0.0f) {
      const int size = wave_size(count, static_cast<int>(generateCount));
      for (int i = 0; i < size; ++i) release_coin(type, start, startIn, targetIn, Isrotate, coins);
      generateTime = mRate;
      generateCount += 1.0f;
    } else {
      generateTime -= dt;
    }

    // Runs backwards, so erasing a coin does not shift those still to be visited.
    for (std::size_t i = coins.size(); i-- > 0;) {
      Coin& coin = coins[i];
      engine::Transform* t = coin.mTransform.get();
      if (t) {
        t->set_position(coin.startIn + (coin.targetIn - coin.startIn) * std::clamp(coin.mMoveProgress, 0.0f, 1.0f));
        t->set_local_rotation(t->local_rotation() * engine::quat_from_euler(coin.mRotateSpeed * dt));
        // A flight of no length would never progress: such coins arrive at once.
        coin.mMoveProgress = moveSpeed > 0.0f
                                 ? coin.mMoveProgress +
                                       std::max(mMoveSpeedCurve.evaluate(coin.mMoveProgress), k_min_curve_factor) *
                                           moveSpeed * dt
                                 : 1.0f;
      }
      // A coin whose object is already gone is dropped too; left in the list, it would keep the
      // routine from ending.
      if (!t || coin.mMoveProgress >= 1.0f) {
        if (t) world().destroy(t->game_object());
        coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }

    if (generateCount >= static_cast<float>(count) && coins.empty()) co_return;
    co_await engine::next_frame();
  }
}

}  // namespace ZandrelSkyvane

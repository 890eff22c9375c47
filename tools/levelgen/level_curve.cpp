#include "level_curve.hpp"

#include <algorithm>
#include <cmath>

namespace levelgen {
namespace {

// The generated maps run from here to the last level; the hand-made ones come before.
constexpr double k_first_map = 5.0;
constexpr double k_last_map = 49.0;
// Every tenth level from the tenth lets a good swarm clear all podiums: one run in ten reaches
// the finish, fewer than the one in five that would make the podiums a walk-over.
constexpr std::int32_t k_bonus_every = 10;
constexpr std::int32_t k_bonus_at = 9;

}  // namespace

LevelTargets level_targets(std::int32_t map) {
  const double d = std::clamp((static_cast<double>(map) - k_first_map) / (k_last_map - k_first_map), 0.0, 1.0);
  const double level = static_cast<double>(map) + 1.0;
  LevelTargets t;
  t.speed = static_cast<float>(14.0 + 2.5 * d);
  t.length = static_cast<float>(325.0 + 415.0 * d);
  t.spacing = static_cast<float>(25.0 - 3.0 * d);
  t.start_arrows = 1.0 + level / 5.5;
  t.check_arrows = 150.0 * std::pow(5.0, d);
  t.coin_level = 1.0 + level / 5.5;
  t.coins = 420.0 * std::pow(1.072, level - k_first_map - 1.0);
  t.enemy_share = 0.2 + 0.15 * d;
  t.slide_chance = 0.2 + 0.35 * d;
  t.enemy_chance = 0.35 + 0.1 * d;
  t.podium_enemies = 2 + static_cast<int>(std::floor(d * 1.99));
  t.finishable = map % k_bonus_every == k_bonus_at;
  return t;
}

}  // namespace levelgen

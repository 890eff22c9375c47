#pragma once
// The difficulty curve: what map n should be like, before any dice are thrown. Levels follow
// the map number while the player wins (level shown = map + 1 for the first fifty).
#include <cstdint>

namespace levelgen {

struct LevelTargets {
  float speed = 0.0f;
  float length = 0.0f;        // of the track, before the check point's run-out
  float spacing = 0.0f;       // between things on the track
  double start_arrows = 0.0;  // the arrow upgrade level a player who buys in turn has by then
  double check_arrows = 0.0;  // what the best gates should bring to the check point
  double coin_level = 0.0;    // the coin upgrade level by then
  double coins = 0.0;         // what a run should pay, track and result screen together
  double enemy_share = 0.0;   // of the count a track enemy takes at most
  double slide_chance = 0.0;  // of a gate row sliding
  double enemy_chance = 0.0;  // of a thing on the track being an enemy
  int podium_enemies = 1;     // at most, on one podium
  bool finishable = false;    // the podiums can all be cleared: a bonus level now and then
};

LevelTargets level_targets(std::int32_t map);

}  // namespace levelgen

#pragma once
// What the record asks of the game it belongs to, and what it tells it. The record stays plain
// data with pure rules: the game's tables answer its questions (prices, skins, the level limit),
// and whoever reacts to a change of it (the HUD's counter and sound, the swarm's size) listens to
// its events.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/listeners.hpp"
#include "game/data/skin_message.hpp"

namespace ZandrelSkyvane {

class RecordRules {
 public:
  virtual ~RecordRules() = default;
  // The upgrade price by level, from level 1.
  virtual std::span<const std::int32_t> upgrade_prices() const = 0;
  // The game's skins in pool order, as a first record has them; empty when the game has none.
  virtual std::vector<skinMessage> skin_table() const = 0;
  virtual std::int32_t level_limit() const = 0;
};

struct RecordEvents {
  engine::Listeners<> coins_gained;        // before the balance grows
  engine::Listeners<> coins_changed;       // after it changed either way
  engine::Listeners<> arrow_level_raised;  // the arrow upgrade went up by one
};

}  // namespace ZandrelSkyvane

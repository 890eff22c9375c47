#pragma once
// What a gate does to the swarm's count, free of any object: the one rule the swarm applies and
// the bot reads ahead. Counts saturate at both ends of the 32-bit range.
#include <cstdint>

#include "game/track/portal_increase_type.hpp"

namespace ZandrelSkyvane {

struct SwarmCount {
  std::int32_t count = 0;  // the arrows counted and shown on the label
  std::int32_t shown = 0;  // the arrows under the core, normally min(count, cap)
  bool lost = false;       // the gate took more arrows than there were; count and shown are 0

  friend bool operator==(const SwarmCount&, const SwarmCount&) = default;
};

// The swarm after a gate of `type` and value `magnification`, with at most `cap` arrows shown.
//   Increase m: below the cap shown arrows are added up to it; at the cap (shown >= cap) only the
//               count moves, so a negative m there cuts the count (map files refuse such gates).
//               Below the cap an m <= 0 does nothing.
//   Multiply m: an Increase by count × (m - 1): the count becomes m times as large.
//   Reduce m:   more than the count loses the run; a count and its remainder both above the cap
//               hide nothing; otherwise each arrow spent at or below the cap is given back.
//               A negative m spends nothing.
//   Division m: a Reduce by count / m (truncated); m of 1, or 0, takes nothing.
SwarmCount count_after_gate(PortalIncreaseType type, std::int32_t magnification, SwarmCount before, std::int32_t cap);

}  // namespace ZandrelSkyvane

/*
 * Works out a gate's result from plain numbers. Multiply and Division become an amount to add or
 * take and share the paths of Increase and Reduce, in 64-bit arithmetic so nothing overflows
 * before it is saturated.
 */
#include "game/swarm/gate_count.hpp"

#include <algorithm>

#include "engine/core/saturate.hpp"

namespace ZandrelSkyvane {
namespace {

SwarmCount increased(SwarmCount before, std::int64_t amount, std::int32_t cap) {
  if (before.shown >= cap) return {engine::saturate_int32(before.count + amount), before.shown, false};
  if (amount <= 0) return before;
  const std::int64_t shown = std::min<std::int64_t>(before.shown + amount, cap);
  return {engine::saturate_int32(before.count + amount), static_cast<std::int32_t>(shown), false};
}

SwarmCount reduced(SwarmCount before, std::int64_t amount, std::int32_t cap) {
  const std::int64_t n = before.count;
  amount = std::max<std::int64_t>(amount, 0);
  if (n < amount) return {0, 0, true};
  const std::int64_t left = n - amount;
  if (cap < n && cap < left) return {static_cast<std::int32_t>(left), before.shown, false};
  // Counting down from n, every step that starts at or below the cap gives one arrow back.
  const std::int64_t given_back = std::clamp<std::int64_t>(std::min<std::int64_t>(n, cap) - left, 0, amount);
  // With count 60, cap 50 and 50 shown, an amount of 15 leaves 45, so 50 - 45 = 5 go back and 45
  // stay shown.
  const std::int64_t shown = std::max<std::int64_t>(before.shown - given_back, 0);
  return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(shown), false};
}

}  // namespace

SwarmCount count_after_gate(PortalIncreaseType type, std::int32_t magnification, SwarmCount before, std::int32_t cap) {
  const std::int64_t m = magnification;
  switch (type) {
    case PortalIncreaseType::Increase:
      return increased(before, m, cap);
    case PortalIncreaseType::Multiply:
      return increased(before, std::int64_t{before.count} * (m - 1), cap);
    case PortalIncreaseType::Reduce:
      return reduced(before, m, cap);
    case PortalIncreaseType::Division:
      // Testing for 0 first avoids the division. With 100 arrows, m = 4 takes 25 and leaves 75; a
      // negative quotient is raised to 0 in reduced.
      return reduced(before, m == 0 || m == 1 ? 0 : before.count / m, cap);
  }
  return before;
}

}  // namespace ZandrelSkyvane

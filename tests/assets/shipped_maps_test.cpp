// The shipped levels must be winnable by a first-time player: from one arrow (the first-time
// arrow upgrade level), taking the best gate of every row (or flying past a lone one), the swarm
// must beat every track enemy and reach the check point with arrows to spend on the podiums.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/swarm/gate_count.hpp"
#include "game/track/map_file.hpp"

namespace {

constexpr std::int64_t k_first_time_arrows = 1;
// The shipped swarm's visible cap; with the values maps may hold, no count depends on it.
constexpr std::int32_t k_cap = 300;

std::int64_t arrows_after(std::int64_t arrows, const ZandrelSkyvane::MapGate& gate) {
  const auto n = static_cast<std::int32_t>(arrows);
  const ZandrelSkyvane::SwarmCount after =
      ZandrelSkyvane::count_after_gate(gate.type, gate.magnification, {n, std::min(n, k_cap), false}, k_cap);
  return after.lost ? -1 : after.count;
}

class ShippedMap : public testing::TestWithParam<int> {};

TEST_P(ShippedMap, CanBeWonFromTheFirstTimeArrowCount) {
  const std::string file = std::string(SKYVANE_ASSETS_DIR) + "/maps/map_" + std::to_string(GetParam()) + ".json";
  auto map = ZandrelSkyvane::load_map_file(file);
  ASSERT_TRUE(map.ok()) << map.error();

  using Step = std::variant<const ZandrelSkyvane::MapGateRow*, const ZandrelSkyvane::MapEnemy*>;
  std::vector<std::pair<float, Step>> steps;
  for (const auto& row : map.value().gate_rows) steps.emplace_back(row.at, &row);
  for (const auto& enemy : map.value().enemies) steps.emplace_back(enemy.at, &enemy);
  std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  std::int64_t arrows = k_first_time_arrows;
  for (const auto& [at, step] : steps) {
    if (const auto* row = std::get_if<const ZandrelSkyvane::MapGateRow*>(&step)) {
      std::int64_t best = (*row)->gates.size() == 1 ? arrows : INT64_MIN;
      for (const auto& gate : (*row)->gates)
        best = std::max(best, arrows_after(arrows, gate));
      arrows = best;
    } else {
      const std::int32_t hp = std::get<const ZandrelSkyvane::MapEnemy*>(step)->def.hp;
      ASSERT_GT(arrows, hp) << "the enemy at " << at << " cannot be beaten with the best choices";
      arrows -= hp;
    }
  }
  EXPECT_GT(arrows, 0) << "no arrows left at the check point";
}

INSTANTIATE_TEST_SUITE_P(Maps, ShippedMap, testing::Range(0, 5));

}  // namespace

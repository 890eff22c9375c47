/*
 * Converts enemy kinds to names and back through one table, so both directions agree on its rows.
 */
#include "game/track/enemy_def.hpp"

#include <array>

namespace ZandrelSkyvane {
namespace {

struct KindName {
  EnemyKind kind;
  std::string_view name;
  std::string_view short_name;
};
constexpr std::array<KindName, 3> k_kinds = {{
    {EnemyKind::Soldier, "EnemySoldier", "Soldier"},
    {EnemyKind::Sergeant, "EnemySergeant", "Sergeant"},
    {EnemyKind::Lieutenants, "EnemyLieutenants", "Lieutenants"},
}};

}  // namespace

std::string_view enemy_kind_name(EnemyKind kind) {
  for (const KindName& entry : k_kinds)
    if (entry.kind == kind) return entry.name;
  // A kind outside the table falls back to the first row, EnemySoldier, whereas the reverse lookup
  // reports nothing found.
  return k_kinds[0].name;
}

std::optional<EnemyKind> enemy_kind_from_name(std::string_view name) {
  for (const KindName& entry : k_kinds)
    if (entry.name == name || entry.short_name == name) return entry.kind;
  return std::nullopt;
}

}  // namespace ZandrelSkyvane

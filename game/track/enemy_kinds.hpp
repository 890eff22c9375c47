#pragma once
#include "game/track/standard_enemy.hpp"

namespace ZandrelSkyvane {

// Three identical kinds in one header: each template needs a class of its own, and all
// behaviour lives in StandardEnemy.
class EnemySoldier : public StandardEnemy {};
class EnemySergeant : public StandardEnemy {};
class EnemyLieutenants : public StandardEnemy {};

}  // namespace ZandrelSkyvane

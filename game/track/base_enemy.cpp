/*
 * Hands awake to the subclass's init_self and tests the podium reference.
 */
#include "game/track/base_enemy.hpp"

#include "game/track/podium.hpp"

namespace ZandrelSkyvane {

void BaseEnemy::awake() { init_self(); }

bool BaseEnemy::on_podium() const { return static_cast<bool>(podium); }

}  // namespace ZandrelSkyvane

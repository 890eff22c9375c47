#pragma once
#include "game/track/base_enemy.hpp"

namespace ZandrelSkyvane {

// The one behaviour the three enemy kinds share.
class StandardEnemy : public BaseEnemy {
 public:
  void init_self() override;
  bool under_attack() override;
  void cancel_all_collision() override;
  void create_arrow_wiht_me() override;
  std::int32_t extract_residual_value() override;
  void clean_arrow() override;
};

}  // namespace ZandrelSkyvane

#pragma once
#include "game/arrows/base_arrow.hpp"

namespace ZandrelSkyvane {

// The one behaviour the twelve pooled arrow kinds share.
class PooledArrow : public BaseArrow {
 public:
  void start() override;
  void on_give_back(std::string_view pool_name) override;
  void destroy_self() override;
  void show_self() override;
};

}  // namespace ZandrelSkyvane

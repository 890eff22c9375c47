#pragma once
#include "game/arrows/base_arrow.hpp"

namespace ZandrelSkyvane {

// The one arrow kind outside the pool: it keeps its pose when given back and its show neither
// enables the animator nor sets its speed.
class WoodenArrow : public BaseArrow {
 public:
  void start() override;
  void on_give_back(std::string_view pool_name) override;
  void destroy_self() override;
  void show_self() override;
};

}  // namespace ZandrelSkyvane

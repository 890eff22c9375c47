#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/pool/pool_item.hpp"

namespace engine {
class Animator;
}

namespace ZandrelSkyvane {

class BaseArrow : public engine::Component, public engine::PoolItem {
 public:
  void on_give_back(std::string_view pool_name) override = 0;
  virtual void destroy_self() = 0;
  virtual void show_self() = 0;

  float aggressivity = 0.0f;

 protected:
  engine::Vec3 late_offset{0.0f};
  float distance = 0.0f;

 public:
  engine::Ref<engine::Animator> player;

 protected:
  // Leaves the parent at once, so the former parent's child count drops before this returns,
  // then goes back to the pool it came from.
  void detach_and_give_back();
};

}  // namespace ZandrelSkyvane

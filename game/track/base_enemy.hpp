#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Animator;
class BoxCollider;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace ZandrelSkyvane {

class Podium;

class BaseEnemy : public engine::Component {
 public:
  std::int32_t hp = 0;
  std::int32_t default_coin = 0;
  std::int32_t increase_zoom = 0;
  std::int32_t coin = 0;
  engine::Ref<engine::ParticleSystem> particle_player;
  engine::Ref<engine::Animator> player;
  std::vector<engine::Ref<engine::Transform>> arrow_location;

  // The podium it stands on is alive.
  bool on_podium() const;

  void awake() override;

  virtual void init_self() = 0;
  // True when this hit killed the enemy.
  virtual bool under_attack() = 0;
  virtual void cancel_all_collision() = 0;
  virtual void create_arrow_wiht_me() = 0;
  // Call once, right after the killing hit: plays the death and returns the coin reward.
  virtual std::int32_t extract_residual_value() = 0;
  // Gives the stuck arrows back to the pool and destroys the enemy.
  virtual void clean_arrow() = 0;

 protected:
  engine::Ref<engine::BoxCollider> my_checker;
  engine::Ref<Podium> podium;
};

}  // namespace ZandrelSkyvane

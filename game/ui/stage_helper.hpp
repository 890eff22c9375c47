#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/tween.hpp"

namespace ZandrelSkyvane {

// The shop's 3D stage, far from the level: it brings an arrow in with a short move, plays the
// arrow's show animation, then turns it by `offset` degrees a frame while the hold buttons say so.
// Another arrow given while one is shown makes the stage move the old one away, remove it and
// bring the new one in. An arrow given while a change is under way replaces the one that change
// was bringing in, so only the latest arrow asked for ever reaches the stage.
class StageHelper : public engine::Component {
 public:
  // Null until a stage is made in this world.
  static StageHelper* instance(engine::World& world);

  void awake() override;
  void on_enable() override;
  void update() override;

  // `arrow` is just taken from the arrow pool.
  void init_self(engine::Transform& arrow);
  void out_stage(engine::Transform& arrow);
  // The arrow on the stage, if any.
  engine::Transform* shown() const { return shown_arrow.get(); }
  // Between the start of a change and the moment the new arrow can be turned.
  bool busy() const { return changing || showing; }

  float offset = 0.0f;
  bool ready = false;
  engine::Tween m_tween;

 private:
  engine::Routine active_arrow_show();
  engine::Routine create_new_arrow();
  void place(engine::Transform& arrow);
  // Holds an arrow out of sight under the stage until it is placed.
  void hold(engine::Transform& arrow);

  engine::Vec3 late{0.0f};
  engine::Ref<engine::Transform> shown_arrow;
  engine::Ref<engine::Transform> incoming;
  bool changing = false;
  bool showing = false;
};

}  // namespace ZandrelSkyvane

#pragma once
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "game/track/zandrel_move_types.hpp"
#include "game/track/zandrel_path_defind.hpp"

namespace engine {
class GameObject;
}

namespace ZandrelSkyvane {

// Walks its object through a ZandrelPathDefind's waypoints, one step a frame, and reports every
// end of the list. Idle until init_path_move gives it a first waypoint.
class ZandrelPathMove : public engine::Component {
 public:
  void update() override;

  // Starts the walk again at the first waypoint of `_path`, or of the current path when `_path`
  // is gone; the object jumps there. A path without waypoints is refused with an error.
  void init_path_move(engine::Ref<ZandrelPathDefind> _path = {});

  int current_index() const { return index; }
  engine::Transform* current_target() const { return target.get(); }

  engine::Ref<ZandrelPathDefind> path;
  ZandrelRepeatType repeat_type = ZandrelRepeatType::None;
  ZandrelMoveType move_type = ZandrelMoveType::Lerp;
  bool is_move = true;
  float move_speed = 0.1f;
  float delay_time = 0.0f;
  float judge_distance = 0.005f;
  std::function<void(engine::GameObject&)> OnMoveEnd;

 private:
  void step(engine::Vec3 goal, float frame_time);
  void arrive(const ZandrelPathDefind& waypoints);
  void end_of_list(const ZandrelPathDefind& waypoints);

  int index = -1;
  engine::Ref<engine::Transform> target;
  float wait_time = 0.0f;
  float now_distance = 0.0f;
  int add_num = 1;
};

}  // namespace ZandrelSkyvane

#pragma once
// Plays the game headless: presses start, steers the swarm toward the better gate of each pair
// ahead by dragging the primary pointer, takes the plain reward or restarts, and plays on. A
// shopping bot also buys the upgrades in turn, whenever it can afford one, before each start.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/frame_hooks.hpp"
#include "engine/core/object.hpp"

namespace engine {
class World;
}

namespace ZandrelSkyvane {
class BasePortal;
}

namespace app {

class Bot {
 public:
  Bot(engine::World& world, bool buys_upgrades);

 private:
  void act();
  void press_buttons();
  void steer();
  void release();

  engine::World& world_;
  bool buys_upgrades_;
  double next_press_ = 0.0;  // real time of the next button press it may make
  bool pointer_down_ = false;
  float pointer_x_ = 0.0f;
  // The current map's gates, gathered once per map: searching the scene every frame would cost
  // more than the frame itself with thousands of arrows.
  engine::ObjectId map_;
  std::vector<engine::Ref<ZandrelSkyvane::BasePortal>> portals_;
  // Each sliding gate's moving part, where it was last frame: tells which way it slides.
  std::unordered_map<std::uint32_t, float> last_slide_x_;
  engine::FrameHook hook_;
};

}  // namespace app

#pragma once
// Plays a timed input script into a running world: at the start of each frame every command
// whose time (seconds of the world's real time) has come is carried out, in order.
#include <cstddef>
#include <functional>
#include <vector>

#include "app/script.hpp"

namespace engine {
class World;
}

namespace app {

class ScriptPlayer {
 public:
  // Register before the input and UI services, so a scripted press is seen in its own frame.
  ScriptPlayer(engine::World& world, std::vector<ScriptCommand> commands, std::function<void()> quit);

 private:
  void play_due();
  void play(const ScriptCommand& command);

  engine::World& world_;
  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  float pointer_x_ = 0.0f;  // where the scripted pointer is: "up" releases there
  float pointer_y_ = 0.0f;
  std::function<void()> quit_;
};

}  // namespace app

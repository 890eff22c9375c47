#pragma once
// Plays a script into a running world. Time-stamped commands are carried out at the start of
// the first frame whose real time has reached them. A frame-stamped pointer event, host message,
// screen size or video answer is applied just before its frame, as a window's events would be,
// so the frame sees it whatever order the frame-start work runs in; a frame-stamped click or
// quit happens at the start of its frame, where the bot and scripts act.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/options.hpp"
#include "app/script.hpp"
#include "engine/core/frame_hooks.hpp"

namespace engine {
class World;
}

namespace app {

class ScriptPlayer {
 public:
  struct Controls {
    std::function<void()> quit;
    std::function<void(VideoAnswer, std::optional<double> delay)> video;
  };

  ScriptPlayer(engine::World& world, std::vector<ScriptCommand> commands, Controls controls);

  // Applies what the next frame starts with; that frame's time step when the script sets one.
  std::optional<double> before_frame();

 private:
  void play_due();
  void play(const ScriptCommand& command);

  engine::World& world_;
  std::vector<ScriptCommand> timed_;
  std::vector<ScriptCommand> framed_;  // the steps are not among them
  std::unordered_map<std::uint64_t, double> steps_;
  std::size_t next_timed_ = 0;
  std::size_t next_framed_ = 0;
  float pointer_x_ = 0.0f;  // where the scripted pointer is: a bare "up" releases there
  float pointer_y_ = 0.0f;
  Controls controls_;
  engine::FrameHook hook_;
};

}  // namespace app

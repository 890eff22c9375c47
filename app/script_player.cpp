#include "app/script_player.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/host/host_messages.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_system.hpp"

namespace app {
namespace {

constexpr const char* k_host_bridge = "KorvatAdsManager";

}  // namespace

ScriptPlayer::ScriptPlayer(engine::World& world, std::vector<ScriptCommand> commands, std::function<void()> quit)
    : world_(world), commands_(std::move(commands)), quit_(std::move(quit)) {
  world_.add_frame_start_hook([this] { play_due(); });
}

void ScriptPlayer::play_due() {
  while (next_ < commands_.size() && commands_[next_].at <= world_.time().real_time) play(commands_[next_++]);
}

void ScriptPlayer::play(const ScriptCommand& c) {
  auto* input = world_.services().find<engine::Input>();
  switch (c.kind) {
    case ScriptCommand::Kind::Click: {
      auto* ui = world_.services().find<engine::UiSystem>();
      if (!ui || !ui->click(c.name)) engine::log_error("script: nothing clickable is named \"" + c.name + "\"");
      break;
    }
    case ScriptCommand::Kind::Down:
    case ScriptCommand::Kind::Move:
      pointer_x_ = c.x;
      pointer_y_ = c.y;
      if (!input) break;
      if (c.kind == ScriptCommand::Kind::Down)
        input->pointer_down(c.x, c.y);
      else
        input->pointer_move(c.x, c.y);
      break;
    case ScriptCommand::Kind::Up:
      if (input) input->pointer_up(pointer_x_, pointer_y_);
      break;
    case ScriptCommand::Kind::Host:
      if (auto* messages = world_.services().find<engine::HostMessages>())
        messages->post(k_host_bridge, c.name, c.text);
      break;
    case ScriptCommand::Kind::Quit:
      quit_();
      break;
  }
}

}  // namespace app

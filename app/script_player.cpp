/*
 * Feeds parsed commands to the engine's input, UI and host messages at the moment they are stamped
 * for. The constructor splits them into timed commands, framed commands and steps, and two cursors
 * then move forward through the first two lists. before_frame has to be called ahead of each
 * frame; play_due runs from the frame-start hook inside it. Both look at the framed commands, and
 * acts_in_frame decides which of the two plays a given one.
 */
#include "app/script_player.hpp"

#include <algorithm>

#include "app/session_recorder.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/host/host_messages.hpp"
#include "engine/input/input.hpp"

namespace app {
namespace {

// Has to match the constant of the same name in session_recorder.cpp, which records messages to
// that object alone.
constexpr const char* k_host_bridge = "KorvatAdsManager";

// What happens inside the frame, where drivers act; everything else is applied before it.
bool acts_in_frame(ScriptCommand::Kind kind) {
  return kind == ScriptCommand::Kind::Click || kind == ScriptCommand::Kind::Type || kind == ScriptCommand::Kind::Quit;
}

}  // namespace

// The hook captures `this`, so the player has to stay at one address while it lives.
ScriptPlayer::ScriptPlayer(engine::World& world, std::vector<ScriptCommand> commands, Controls controls)
    : world_(world),
      controls_(std::move(controls)),
      hook_(world.on_frame_start(engine::FramePhase::drivers, [this] { play_due(); })) {
  // The cursors need each list in stamp order. parse_script delivers that order and push_back
  // keeps it. emplace keeps the first of two steps given for the same frame.
  for (ScriptCommand& c : commands) {
    if (c.kind == ScriptCommand::Kind::Step)
      steps_.emplace(c.frame, c.step);
    else
      (c.by_frame ? framed_ : timed_).push_back(std::move(c));
  }
}

std::optional<double> ScriptPlayer::before_frame() {
  // The count has not yet gone up for the coming frame, while play_due runs after it has: frame 7
  // is 7 here and 8 - 1 there.
  const std::uint64_t frame = world_.time().frame_count;
  while (next_framed_ < framed_.size() && framed_[next_framed_].frame < frame) ++next_framed_;
  // Walks with its own index and leaves next_framed_ in place, so play_due still finds this
  // frame's clicks, typing and quits.
  for (std::size_t i = next_framed_; i < framed_.size() && framed_[i].frame == frame; ++i)
    if (!acts_in_frame(framed_[i].kind)) play(framed_[i]);
  const auto step = steps_.find(frame);
  // No value means the script leaves this frame's step to the caller.
  if (step == steps_.end()) return std::nullopt;
  return step->second;
}

void ScriptPlayer::play_due() {
  while (next_timed_ < timed_.size() && timed_[next_timed_].at <= world_.time().real_time) play(timed_[next_timed_++]);
  const std::uint64_t frame = world_.time().frame_count - 1;
  // Steps over the commands before_frame has already played, so they do not play twice.
  for (; next_framed_ < framed_.size() && framed_[next_framed_].frame <= frame; ++next_framed_)
    if (acts_in_frame(framed_[next_framed_].kind)) play(framed_[next_framed_]);
}

void ScriptPlayer::play(const ScriptCommand& c) {
  auto* input = world_.services().find<engine::Input>();
  switch (c.kind) {
    case ScriptCommand::Kind::Click:
      if (!click_control(world_, c.name))
        engine::log_error("script: nothing clickable is named \"" + c.name + "\"");
      break;
    case ScriptCommand::Kind::Type:
      if (!type_into_control(world_, c.name, c.text))
        engine::log_error("script: no input field is named \"" + c.name + "\"");
      break;
    case ScriptCommand::Kind::Press:
      if (const std::optional<engine::Vec2> at = press_control(world_, c.name)) {
        // A bare "up" releases where the press went down.
        pointer_x_ = at->x;
        pointer_y_ = at->y;
      } else {
        engine::log_error("script: nothing to press is named \"" + c.name + "\"");
      }
      break;
    case ScriptCommand::Kind::Down:
    case ScriptCommand::Kind::Move:
    case ScriptCommand::Kind::Up:
      // "down 10 20" followed by a bare "up" lifts at 10 20. The position is stored even when
      // there is no Input to tell.
      if (c.kind != ScriptCommand::Kind::Up || c.has_point) {
        pointer_x_ = c.x;
        pointer_y_ = c.y;
      }
      if (!input) break;
      if (c.kind == ScriptCommand::Kind::Down)
        input->pointer_down(pointer_x_, pointer_y_);
      else if (c.kind == ScriptCommand::Kind::Move)
        input->pointer_move(pointer_x_, pointer_y_);
      else
        input->pointer_up(pointer_x_, pointer_y_);
      break;
    case ScriptCommand::Kind::Host:
      if (auto* messages = world_.services().find<engine::HostMessages>())
        messages->post(k_host_bridge, c.name, c.text);
      break;
    case ScriptCommand::Kind::Screen:
      if (input) input->set_screen_size(static_cast<int>(c.x), static_cast<int>(c.y));
      break;
    case ScriptCommand::Kind::Video:
      if (controls_.video)
        controls_.video(c.name == "never"    ? VideoAnswer::Never
                        : c.name == "auto" ? VideoAnswer::Auto
                                           : VideoAnswer::Recorded,
                        c.video_delay);
      break;
    // The constructor puts steps in steps_, so none reaches this case.
    case ScriptCommand::Kind::Step:
      break;
    case ScriptCommand::Kind::Quit:
      if (controls_.quit) controls_.quit();
      break;
  }
}

}  // namespace app

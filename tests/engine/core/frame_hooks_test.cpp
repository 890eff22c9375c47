/*
 * Registers named hooks in the phases of a frame and checks which ones run and in what order. Each
 * hook appends its name to a shared list, and frame() clears that list, runs one frame and returns
 * it. A hook lives only as long as the FrameHook returned for it, so tests keep those connections
 * in locals.
 */
#include "engine/core/frame_hooks.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

class FrameHooksTest : public ::testing::Test {
 protected:
  FrameHook add(FramePhase phase, std::string name) {
    // The name is captured by value because the hook runs long after this call has returned.
    return hooks_.add(phase, [this, name] { ran_.push_back(name); });
  }
  std::vector<std::string> frame() {
    ran_.clear();
    hooks_.run();
    return ran_;
  }

  FrameHooks hooks_;
  std::vector<std::string> ran_;
};

TEST_F(FrameHooksTest, PhasesRunInTheirOrderWhateverTheOrderOfAdding) {
  // The hooks are added out of phase order on purpose. bot and script share a phase, so between
  // them the order of adding decides.
  const FrameHook ui = add(FramePhase::ui, "ui");
  const FrameHook replies = add(FramePhase::host_replies, "replies");
  const FrameHook input = add(FramePhase::input, "input");
  const FrameHook bot = add(FramePhase::drivers, "bot");
  const FrameHook messages = add(FramePhase::host_messages, "messages");
  const FrameHook script = add(FramePhase::drivers, "script");
  EXPECT_EQ(frame(), (std::vector<std::string>{"bot", "script", "messages", "input", "ui", "replies"}));
}

TEST_F(FrameHooksTest, AHookRunsOnlyWhileItsConnectionLives) {
  std::optional<FrameHook> first(add(FramePhase::input, "first"));
  FrameHook second = add(FramePhase::input, "second");
  first.reset();
  EXPECT_EQ(frame(), std::vector<std::string>{"second"});

  FrameHook moved = std::move(second);
  EXPECT_EQ(frame(), std::vector<std::string>{"second"}) << "a moved connection keeps its hook";
  moved = add(FramePhase::ui, "third");
  EXPECT_EQ(frame(), std::vector<std::string>{"third"}) << "assigning drops the hook it held";
  moved.disconnect();
  EXPECT_EQ(frame(), std::vector<std::string>{});
}

TEST_F(FrameHooksTest, ChangesMadeWhileRunningTakeEffectSafely) {
  FrameHook later;
  FrameHook victim = add(FramePhase::ui, "victim");
  std::optional<FrameHook> self;
  // The optional lets the running hook destroy its own connection. later joins the phase being
  // run, yet first runs in the next frame.
  self = hooks_.add(FramePhase::drivers, [&] {
    ran_.push_back("self");
    self.reset();  // drops its own hook while it runs
    victim.disconnect();
    later = add(FramePhase::drivers, "later");
  });
  EXPECT_EQ(frame(), std::vector<std::string>{"self"}) << "the dropped hooks stop at once; the new one waits";
  EXPECT_EQ(frame(), std::vector<std::string>{"later"});
}

}  // namespace
}  // namespace engine

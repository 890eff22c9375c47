// Callbacks that destroy, create or activate things in the middle of the engine's own walks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// Logs each callback under a name of its own rather than the object's, so several recorders on one
// object can be told apart. Three callbacks can also carry a hook through which a test interferes
// mid-walk.
struct Recorder : Component {
  Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void awake() override { note("awake", on_awake); }
  void on_enable() override { note("enable", nullptr); }
  void on_disable() override { note("disable", on_dis); }
  void update() override { note("update", nullptr); }
  void on_destroy() override { note("destroy", on_gone); }
  void note(const char* what, const std::function<void()>& then) {
    // Logged before the hook runs, so the entry exists even when the hook destroys this component
    // or its neighbours.
    log_.push_back(name_ + "." + what);
    if (then) then();
  }
  std::function<void()> on_awake, on_dis, on_gone;
  std::vector<std::string>& log_;
  std::string name_;
};

// Tests compare exact counts because a callback delivered twice is as wrong as one left out.
int count(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

TEST(LifecycleEdge, DestroyingAnEarlierSiblingDuringActivationSkipsNoOne) {
  std::vector<std::string> log;
  World world;
  GameObject& o = world.create_object("o");
  // Kept inactive while the recorders are added, so that B's hook is in place before its awake
  // runs.
  o.set_active(false);
  Recorder& a = o.add_component<Recorder>(log, "A");
  Recorder& b = o.add_component<Recorder>(log, "B");
  o.add_component<Recorder>(log, "C");
  // A has had its turn when B removes it. A walk by plain index would step over C if the removal
  // shifted the later components down.
  b.on_awake = [&] { world.destroy_immediate(a); };
  o.set_active(true);
  EXPECT_EQ(count(log, "C.awake"), 1);
  EXPECT_EQ(count(log, "C.enable"), 1);
}

TEST(LifecycleEdge, DestroyingAnEarlierSiblingDuringDeactivationSkipsNoOne) {
  std::vector<std::string> log;
  World world;
  GameObject& o = world.create_object("o");
  Recorder& a = o.add_component<Recorder>(log, "A");
  Recorder& b = o.add_component<Recorder>(log, "B");
  o.add_component<Recorder>(log, "C");
  // The same interference on the way down: C still has to hear disable after A disappears from in
  // front of it.
  b.on_dis = [&] { world.destroy_immediate(a); };
  o.set_active(false);
  EXPECT_EQ(count(log, "C.disable"), 1);
  log.clear();
  world.step(1);
  EXPECT_EQ(count(log, "C.update"), 0) << "an inactive object's components get no update";
}

TEST(LifecycleEdge, AnOlderObjectActivatedWhileATemplateBuildsWakesWithTheBatch) {
  std::vector<std::string> log;
  World world;
  GameObject& old = world.create_object("old");
  old.set_active(false);
  old.add_component<Recorder>(log, "Old");
  world.instantiate([&](World& w) -> GameObject& {
    // The old object becomes active while the builder is still running. It was not made by the
    // builder, yet must get awake and enable exactly once.
    old.set_active(true);
    return w.create_object("new");
  });
  EXPECT_EQ(count(log, "Old.awake"), 1);
  EXPECT_EQ(count(log, "Old.enable"), 1);
}

TEST(LifecycleEdge, AChildThatDestroysItsParentFromOnDestroyHearsItOnce) {
  std::vector<std::string> log;
  World world;
  GameObject& parent = world.create_object("p");
  GameObject& child = world.create_object("c", &parent.transform());
  // Re-enters destruction: the child is already being destroyed when its hook takes down the
  // parent, whose own teardown must not notify the child again.
  child.add_component<Recorder>(log, "C").on_gone = [&] { world.destroy_immediate(parent); };
  Ref<GameObject> parent_handle(parent);
  world.destroy_immediate(child);
  EXPECT_EQ(count(log, "C.destroy"), 1);
  EXPECT_FALSE(parent_handle);
}

TEST(LifecycleEdge, ObjectsMadeWhileASceneIsTornDownGoWithIt) {
  std::vector<std::string> log;
  World world;
  world.register_scene("next", [](World&) {});
  Ref<GameObject> made;
  // The hook runs during the old scene's teardown, so the new object appears after destruction has
  // begun and must not leak into the next scene.
  world.create_object("o").add_component<Recorder>(log, "R").on_gone = [&] { made = world.create_object("fx"); };
  ASSERT_TRUE(world.load_scene("next"));
  world.step(1);
  EXPECT_FALSE(made);
  // The loader for "next" creates nothing, so any root found here would be a leftover.
  EXPECT_TRUE(world.active_scene().roots().empty());
}

TEST(LifecycleEdge, CancellingFromADueCallReachesTheOtherCallsDueWithIt) {
  struct Invoker : Component {
    int second = 0;
    void awake() override {
      // Both calls share one due time, so the second is already due when the first cancels. It
      // must be dropped even if the due calls were gathered beforehand.
      invoke(0.1f, [this] { cancel_invokes(); });
      invoke(0.1f, [this] { ++second; });
    }
  };
  World world;
  Invoker& invoker = world.create_object("o").add_component<Invoker>();
  world.step(20);
  EXPECT_EQ(invoker.second, 0);
}

}  // namespace
}  // namespace engine

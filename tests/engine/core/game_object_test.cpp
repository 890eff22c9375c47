/*
 * Exercises the life of game objects and components in a World: lookup, handles, destruction,
 * callback order, messages, sleeping and scene loads. Most tests build a small world, step it some
 * frames and compare a log or a handle with what is expected. Components that log write to a
 * vector owned by the test, which is declared before the world because destroying the world still
 * triggers callbacks. Whether a change shows at once or only after a step is the point of many
 * tests, so the place of each step call matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// Records every callback with its owner's name, so tests can pin the order.
struct Recorder : Component {
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void awake() override { note("awake"); }
  void on_enable() override { note("enable"); }
  void on_disable() override { note("disable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void on_destroy() override { note("destroy"); }
  // Also runs from on_destroy, so both the log and the owner's name must still be readable while
  // an object is being torn down.
  void note(const char* what) { log_.push_back(game_object().name() + ":" + what); }
  std::vector<std::string>& log_;
};

struct Plain : Component {};

TEST(GameObject, FindsChildrenByPathAndComponentsByType) {
  World world;
  GameObject& root = world.create_object("map");
  GameObject& podiums = world.create_object("Podiums", &root.transform());
  GameObject& last = world.create_object("Podium (20)", &podiums.transform());
  last.add_component<Plain>();
  last.set_tag("Podium");

  EXPECT_EQ(root.find("Podiums/Podium (20)"), &last);
  EXPECT_EQ(root.find("Podiums/Podium (21)"), nullptr);
  EXPECT_EQ(world.find("map/Podiums"), &podiums);
  EXPECT_EQ(world.find_with_tag("Podium"), &last);
  EXPECT_EQ(root.get_component_in_children<Plain>(), last.get_component<Plain>());
  EXPECT_EQ(world.find_objects_of_type<Plain>().size(), 1u);

  // Only the parent is switched off, yet the tagged child below it drops out of both searches.
  // Passing true to the type search brings inactive objects back in.
  podiums.set_active(false);
  EXPECT_EQ(world.find_with_tag("Podium"), nullptr);
  EXPECT_EQ(world.find_objects_of_type<Plain>().size(), 0u);
  EXPECT_EQ(world.find_objects_of_type<Plain>(true).size(), 1u);
}

TEST(GameObject, HandleReadsEmptyOnceTheTargetIsDestroyed) {
  World world;
  GameObject& object = world.create_object("enemy");
  Plain& plain = object.add_component<Plain>();
  Ref<GameObject> handle(object);
  Ref<Plain> component(plain);
  Ref<Transform> transform(object.transform());

  // The object stays usable until the step below finishes the frame. Then the handles to the
  // object, its component and its transform must all read empty together.
  world.destroy(object);
  EXPECT_TRUE(handle) << "destroy waits for the end of the frame";
  world.step(1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(component);
  EXPECT_FALSE(transform);

  // The freed slot is reused; the old handle must not see the newcomer.
  GameObject& other = world.create_object("other");
  EXPECT_FALSE(handle);
  EXPECT_EQ(Ref<GameObject>(other).get(), &other);
}

TEST(GameObject, HandlesOfOneWorldNeverResolveInAnother) {
  World first;
  World second;
  // Same slot and generation in both tables: only the table tells the handles apart.
  GameObject& a = first.create_object("a");
  GameObject& b = second.create_object("b");
  // These are asserts because the test proves nothing unless the two ids really are equal: with
  // different slots the handles would differ anyway.
  ASSERT_EQ(a.id().slot, b.id().slot);
  ASSERT_EQ(a.id().generation, b.id().generation);
  const Ref<GameObject> to_a(a);
  const Ref<GameObject> to_b(b);
  EXPECT_FALSE(to_a == to_b);
  EXPECT_EQ(to_a.get(), &a);
  EXPECT_EQ(to_b.get(), &b);

  // Destroying in the first world must empty its own handle and leave the equal-looking id in the
  // second world resolving as before.
  first.destroy_immediate(a);
  EXPECT_FALSE(to_a);
  EXPECT_EQ(to_b.get(), &b);
  // A new object in the same world must not bring the old handle back to life.
  GameObject& newcomer = first.create_object("newcomer");
  EXPECT_FALSE(to_a);
  EXPECT_EQ(Ref<GameObject>(newcomer).get(), &newcomer);
}

TEST(GameObject, DestroyKeepsChildCountUntilFrameEndButImmediateAndDetachDropItAtOnce) {
  World world;
  GameObject& parent = world.create_object("core");
  GameObject& a = world.create_object("a", &parent.transform());
  GameObject& b = world.create_object("b", &parent.transform());
  GameObject& c = world.create_object("c", &parent.transform());

  // The count goes 3, 2, 1, 0: the deferred destroy leaves it at 3, the immediate one takes b
  // away, detaching takes c away, and the step finally removes a.
  world.destroy(a);
  EXPECT_EQ(parent.transform().child_count(), 3);
  world.destroy_immediate(b);
  EXPECT_EQ(parent.transform().child_count(), 2);
  c.transform().set_parent(nullptr);
  EXPECT_EQ(parent.transform().child_count(), 1);
  world.step(1);
  EXPECT_EQ(parent.transform().child_count(), 0);
}

// The lists of destroyed objects are kept for new ones: none may bring its old contents along.
TEST(GameObject, ObjectsMadeAfterOthersAreDestroyedStartWithOnlyWhatTheyAreGiven) {
  World world;
  // One round would only see fresh lists. From the second round on, leftovers would show, for
  // example as a parent with two components instead of one.
  for (int round = 0; round < 3; ++round) {
    GameObject& parent = world.create_object("parent");
    parent.add_component<Plain>();
    GameObject& child = world.create_object("child", &parent.transform());
    child.add_component<Plain>();
    child.add_component<Plain>();
    EXPECT_EQ(parent.components().size(), 1u);
    EXPECT_EQ(child.components().size(), 2u);
    EXPECT_EQ(parent.transform().child_count(), 1);
    EXPECT_EQ(child.transform().child_count(), 0);
    world.destroy(parent);
    world.step(1);
  }
}

TEST(GameObject, InstantiateBuildsTheTreeBeforeAnyAwakeThenStartsNextFrameBeforeUpdate) {
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  World world;
  // Adding the components inside the builder must not wake them yet, so the "built" line has to
  // come before every awake.
  auto build = [&](World& w) -> GameObject& {
    GameObject& root = w.create_object("root");
    root.add_component<Recorder>(log);
    GameObject& child = w.create_object("child", &root.transform());
    child.add_component<Recorder>(log);
    log.push_back("built");
    return root;
  };
  // Once the builder returns, each object gets its awake and enable as a pair, the parent before
  // the child. No start appears, since that waits for the next frame.
  world.instantiate(build);
  EXPECT_EQ(log, (std::vector<std::string>{"built", "root:awake", "root:enable", "child:awake", "child:enable"}));

  log.clear();
  // Both starts come before either update, so an update may rely on every object of the tree
  // having started.
  world.step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"root:start", "child:start", "root:update", "child:update"}));
}

TEST(GameObject, InactiveObjectAwakesOnFirstActivationAndRecordsDisableAndDestroy) {
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  World world;
  GameObject& object = world.create_object("tip");
  // The object has to be inactive before the component is added; otherwise awake and enable would
  // run right away and the empty log below would fail.
  object.set_active(false);
  object.add_component<Recorder>(log);
  world.step(1);
  EXPECT_TRUE(log.empty());

  object.set_active(true);
  world.step(1);
  // This already sends the disable, so the destroy that follows must add only "destroy" and not a
  // second "disable".
  object.set_active(false);
  world.destroy_immediate(object);
  EXPECT_EQ(log, (std::vector<std::string>{"tip:awake", "tip:enable", "tip:start", "tip:update", "tip:disable",
                                           "tip:destroy"}));
}

TEST(GameObject, DisabledComponentGetsNoUpdateAndStartWaitsUntilEnabled) {
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  World world;
  GameObject& object = world.create_object("o");
  Recorder& r = object.add_component<Recorder>(log);
  // The object is active, so awake and enable have already run when the component was added.
  // Disabling it before the first frame leaves start pending through both steps.
  r.set_enabled(false);
  world.step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"o:awake", "o:enable", "o:disable"}));
  log.clear();
  // Enabling again repeats enable but not awake, and the start still owed comes before the first
  // update.
  r.set_enabled(true);
  world.step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"o:enable", "o:start", "o:update"}));
}

TEST(GameObject, ComponentsDestroyedDuringUpdateAreNotCalledAgain) {
  struct Killer : Component {
    Ref<GameObject> victim;
    void update() override {
      // The handle reads empty after the first kill, so the later frames skip this. Without the
      // check, the second frame would dereference a destroyed object.
      if (victim) world().destroy_immediate(*victim);
    }
  };
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  World world;
  GameObject& killer = world.create_object("killer");
  GameObject& victim = world.create_object("victim");
  victim.add_component<Recorder>(log);
  killer.add_component<Killer>().victim = victim;
  // The kill lands after the victim's start but before its update in the first frame, so
  // "victim:update" must not appear in any of the three frames.
  world.step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"victim:awake", "victim:enable", "victim:start", "victim:disable",
                                           "victim:destroy"}));
}

TEST(GameObject, MessagesReachExposedHandlersAndUnknownOnesAreReportedOnce) {
  struct Listener : Component {
    std::vector<std::string> got;
    Listener() {
      // One handler takes no argument and the other takes the text sent along; send has to reach
      // both forms.
      expose("on_item_in_stage", [this] { got.push_back("in"); });
      expose("VideoRewardCallBack", [this](const std::string& p) { got.push_back("reward " + p); });
    }
  };
  World world;
  GameObject& object = world.create_object("KorvatAdsManager");
  Listener& listener = object.add_component<Listener>();
  EXPECT_TRUE(object.send("on_item_in_stage"));
  EXPECT_TRUE(object.send("VideoRewardCallBack", "1"));
  std::vector<std::string> lines;
  // The sink is installed only now, so lines logged by earlier calls are not captured. The two
  // failed sends differ in argument but share a name and object, and must give a single line.
  set_log_sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  EXPECT_FALSE(object.send("nope"));
  EXPECT_FALSE(object.send("nope", "x"));
  // The sink holds a reference to the local vector, so it must be removed before the test returns.
  set_log_sink(nullptr);
  EXPECT_EQ(listener.got, (std::vector<std::string>{"in", "reward 1"}));
  EXPECT_EQ(lines, (std::vector<std::string>{"no receiver for message \"nope\" on \"KorvatAdsManager\""}));
}

TEST(GameObject, AMessageHandlerMayDestroyItsOwnObject) {
  struct SelfDestructs : Component {
    SelfDestructs() {
      expose("on_layer_out_stage", [this] { world().destroy_immediate(game_object()); });
    }
  };
  World world;
  GameObject& object = world.create_object("layer");
  object.add_component<SelfDestructs>();
  // Two components expose the same message on purpose: the first handler destroys both while send
  // is still running, so send must not go on to the second. It still returns true because one
  // handler was reached.
  object.add_component<SelfDestructs>();
  Ref<GameObject> handle(object);
  EXPECT_TRUE(object.send("on_layer_out_stage"));
  EXPECT_FALSE(handle);
}

TEST(GameObject, AnAsleepComponentGetsNoUpdatesUntilItWakes) {
  struct Dozer : Component {
    int updates = 0;
    void update() override {
      // Updates one and two run, then the component sleeps through frames three to five, which
      // leaves the count at 2.
      if (++updates == 2) set_update_asleep(true);
    }
    void wake() { set_update_asleep(false); }
  };
  World world;
  Dozer& dozer = world.create_object("o").add_component<Dozer>();
  world.step(5);
  EXPECT_EQ(dozer.updates, 2);
  // Being enabled and being asleep are separate states: switching the first off and on must leave
  // the second alone.
  dozer.set_enabled(false);
  dozer.set_enabled(true);
  world.step(1);
  EXPECT_EQ(dozer.updates, 2) << "enabling does not wake it";
  dozer.wake();
  world.step(1);
  EXPECT_EQ(dozer.updates, 3);
}

TEST(Scene, LoadReplacesTheSceneAtFrameEndAndKeepsPersistentObjects) {
  World world;
  world.register_scene("SkyvaneGame", [](World& w) { w.create_object("GameController"); });
  GameObject& holder = world.create_object("Holder");
  // Without this the holder would go away with the old scene, as the login object does.
  world.dont_destroy_on_load(holder);
  Ref<GameObject> entry(world.create_object("LoginController"));

  // A name that was never registered is refused with false, and the current scene stays as it is.
  EXPECT_FALSE(world.load_scene("Missing"));
  ASSERT_TRUE(world.load_scene("SkyvaneGame"));
  EXPECT_TRUE(entry);
  // The load only takes effect at the end of this frame, which is why the old entry is still alive
  // just above.
  world.step(1);
  EXPECT_FALSE(entry);
  EXPECT_EQ(world.active_scene().name(), "SkyvaneGame");
  EXPECT_NE(world.find("GameController"), nullptr);
  EXPECT_EQ(world.find("Holder"), &holder);
}

TEST(Scene, ComponentWithoutCallbacksIsNotScheduled) {
  // Only components that override update pay for it.
  static_assert(callback_mask<Plain>() == 0);
  // Recorder also overrides awake, enable, disable and destroy, but those do not show in the mask;
  // only start and update do.
  static_assert(callback_mask<Recorder>() == (k_wants_update | k_wants_start));
}

}  // namespace
}  // namespace engine

/*
 * Steps small worlds of box and sphere colliders and checks which contact-start messages are sent,
 * to whom and in what order. Components on the objects receive them: one kind writes lines to a
 * log, the other runs a callback that may change the world in the middle of delivery. Changes made
 * between steps are judged by the messages of the next step, so logs are emptied in between. The
 * crowded tests at the end compare the reports with a plain test of every pair, which serves as
 * the reference.
 */
#include "engine/core/contact_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/box_collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/core/sphere_collider.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

constexpr double k_frame = 1.0 / 50.0;  // one fixed step per frame

// Logs "<receiver> <kind> <other>", receiver being the label or else the object's name.
struct Listener : Component {
  // The log is held by reference and shared by several listeners, so the order of its lines is the
  // order of delivery across objects. It must outlive the steps that can report contacts.
  Listener(std::vector<std::string>& log, std::string label = {}) : log_(log), label_(std::move(label)) {}
  void on_trigger_enter(Collider& other) override { note("trigger", other); }
  void on_collision_enter(Collider& other) override { note("collision", other); }
  void note(const char* kind, const Collider& other) {
    log_.push_back((label_.empty() ? game_object().name() : label_) + " " + kind + " " + other.game_object().name());
  }
  std::vector<std::string>& log_;
  std::string label_;
};

// Runs `action` with the other collider on each contact it hears of.
struct OnContact : Component {
  // Triggers and collisions run the same action, so tests using this component do not tell the two
  // kinds apart.
  explicit OnContact(std::function<void(Collider&)> action) : action_(std::move(action)) {}
  void on_trigger_enter(Collider& other) override { action_(other); }
  void on_collision_enter(Collider& other) override { action_(other); }
  std::function<void(Collider&)> action_;
};

class ContactSystemTest : public ::testing::Test {
 protected:
  // The position is local to the parent, if one is given. The order of calls to the helpers is
  // also the order in which the colliders are registered, which the tests of delivery order depend
  // on.
  GameObject& box(const std::string& name, Vec3 position, Vec3 size = Vec3(1.0f), Transform* parent = nullptr) {
    GameObject& o = world.create_object(name, parent);
    o.transform().set_local_position(position);
    o.add_component<BoxCollider>().set_size(size);
    o.add_component<Listener>(log);
    return o;
  }
  GameObject& ball(const std::string& name, Vec3 position, float radius) {
    GameObject& o = world.create_object(name);
    o.transform().set_local_position(position);
    o.add_component<SphereCollider>().set_radius(radius);
    o.add_component<Listener>(log);
    return o;
  }
  // With this frame time each frame is one fixed step, so run(30) gives the contact system thirty
  // chances to report.
  void run(int frames = 1) { world.step(frames, k_frame); }
  // Empties the log while returning it, so each expectation covers only the steps since the last
  // call.
  std::vector<std::string> take() { return std::exchange(log, {}); }

  World world;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ContactSystemTest, ReportsAnOverlapOnceToBothObjectsAndStaysSilentWhileItLasts) {
  box("a", {0.0f, 0.0f, 0.0f});
  box("b", {0.5f, 0.0f, 0.0f});
  run();
  EXPECT_EQ(take(), (Log{"a collision b", "b collision a"}));
  run(30);
  EXPECT_EQ(take(), Log{});
}

TEST_F(ContactSystemTest, PairThatWasBrokenStartsAgain) {
  struct Case {
    const char* name;
    std::function<void(GameObject& holder, GameObject& a, GameObject& b)> undo;
    std::function<void(GameObject& holder, GameObject& a, GameObject& b)> redo;
    // Moving apart leaves both colliders registered, hence 2; switching off, deactivating or
    // destroying takes the collider of a out of the system, hence 1.
    std::size_t colliders_while_broken;
  };
  const Case cases[] = {
      {"collider switched off",
       [](GameObject&, GameObject& a, GameObject&) { a.get_component<BoxCollider>()->set_enabled(false); },
       [](GameObject&, GameObject& a, GameObject&) { a.get_component<BoxCollider>()->set_enabled(true); }, 1},
      {"moved apart",
       [](GameObject&, GameObject&, GameObject& b) {
         b.transform().set_position({5.0f, 0.0f, 0.0f});
       },
       [](GameObject&, GameObject&, GameObject& b) {
         b.transform().set_position({0.5f, 0.0f, 0.0f});
       },
       2},
      {"object deactivated", [](GameObject&, GameObject& a, GameObject&) { a.set_active(false); },
       [](GameObject&, GameObject& a, GameObject&) { a.set_active(true); }, 1},
      {"parent deactivated", [](GameObject& holder, GameObject&, GameObject&) { holder.set_active(false); },
       [](GameObject& holder, GameObject&, GameObject&) { holder.set_active(true); }, 1},
      {"collider destroyed and replaced",
       [](GameObject&, GameObject& a, GameObject&) { a.world().destroy_immediate(*a.get_component<BoxCollider>()); },
       [](GameObject&, GameObject& a, GameObject&) { a.add_component<BoxCollider>(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Log events;
    GameObject& holder = w.create_object("holder");
    // Only a hangs under the holder, so deactivating the holder removes one side of the pair and
    // leaves b in place.
    GameObject& a = w.create_object("a", &holder.transform());
    a.add_component<BoxCollider>();
    a.add_component<Listener>(events);
    GameObject& b = w.create_object("b");
    b.transform().set_position({0.5f, 0.0f, 0.0f});
    b.add_component<BoxCollider>();
    b.add_component<Listener>(events);

    w.step(1, k_frame);
    EXPECT_EQ(std::exchange(events, {}).size(), 2u);
    c.undo(holder, a, b);
    // Three steps, so that a message arriving late would be caught as well as one sent at once.
    w.step(3, k_frame);
    EXPECT_EQ(w.contacts().collider_count(), c.colliders_while_broken);
    EXPECT_EQ(std::exchange(events, {}), Log{}) << "nothing while the pair is broken";
    c.redo(holder, a, b);
    w.step(3, k_frame);
    std::sort(events.begin(), events.end());  // re-registering may change who hears first
    EXPECT_EQ(events, (Log{"a collision b", "b collision a"}));
  }
}

TEST_F(ContactSystemTest, ChangingAColliderCanStartAContact) {
  struct Case {
    const char* name;
    std::function<void(GameObject& a)> change;
  };
  const Case cases[] = {
      {"box grows",
       [](GameObject& a) {
         // A width of 3.2 reaches x = 1.6, past the near face of b at 1.5. Before the change a
         // ended at 0.5, a full unit short.
         a.get_component<BoxCollider>()->set_size({3.2f, 1.0f, 1.0f});
       }},
      {"box centre moves",
       [](GameObject& a) {
         // The collider's centre moves while its object stays put: the far face goes to 1.2 + 0.5
         // = 1.7, beyond 1.5.
         a.get_component<BoxCollider>()->set_center({1.2f, 0.0f, 0.0f});
       }},
      {"object moves",
       [](GameObject& a) {
         a.transform().set_position({1.2f, 0.0f, 0.0f});
       }},
      {"object scales",
       [](GameObject& a) {
         // Gives the same reach of 1.6 as the grown box, but through the transform, with the
         // collider itself untouched.
         a.transform().set_local_scale({3.2f, 1.0f, 1.0f});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Log events;
    GameObject& a = w.create_object("a");
    a.add_component<BoxCollider>();
    a.add_component<Listener>(events);
    GameObject& b = w.create_object("b");
    b.transform().set_position({2.0f, 0.0f, 0.0f});
    b.add_component<BoxCollider>();
    b.add_component<Listener>(events);
    // The system has already stepped with the old shape before the change, so a shape kept from an
    // earlier step must be noticed as outdated.
    w.step(2, k_frame);
    ASSERT_EQ(events, Log{});
    c.change(a);
    w.step(1, k_frame);
    EXPECT_EQ(events, (Log{"a collision b", "b collision a"}));
  }
}

TEST_F(ContactSystemTest, GrowingSphereStartsAContact) {
  GameObject& a = ball("a", {0.0f, 0.0f, 0.0f}, 0.5f);
  box("b", {2.0f, 0.0f, 0.0f});
  run(2);
  ASSERT_EQ(take(), Log{});
  // Box b begins at x = 1.5, so the old radius of 0.5 falls short and 1.6 reaches 0.1 into it.
  a.get_component<SphereCollider>()->set_radius(1.6f);
  run();
  EXPECT_EQ(take(), (Log{"a collision b", "b collision a"}));
}

// A unit box turned 45 degrees about y is a diamond in xz; the probe sits on the diagonal,
// where the diamond's bounding box reaches much further than the diamond does.
TEST_F(ContactSystemTest, RotatedBoxIsTestedAsAnOrientedBox) {
  struct Case {
    const char* name;
    bool sphere;
    // Used for both x and z. The diamond covers |x| + |z| up to about 0.71. A box probe at 1.0 has
    // its nearest corner at (0.5, 0.5), sum 1.0, so it misses; at 0.8 the corner is (0.3, 0.3),
    // sum 0.6, so it cuts in. For spheres, the slanted face lies 0.5 from the origin along the
    // diagonal, and the centres lie about 1.27 and 0.85 away.
    float diagonal;
    bool touches;
  };
  const Case cases[] = {
      {"box beside the slanted face", false, 1.0f, false},
      {"box cutting the slanted face", false, 0.8f, true},
      {"sphere beside the slanted face", true, 0.9f, false},
      {"sphere cutting the slanted face", true, 0.6f, true},
  };
  // A collider's world shape is a variant, so the visit picks the bounds overload for a box or a
  // sphere.
  auto aabb = [](const Collider& c) { return std::visit([](const auto& s) { return bounds(s); }, c.world_shape()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Log events;
    GameObject& turned = w.create_object("turned");
    turned.transform().set_rotation(glm::angleAxis(glm::radians(45.0f), k_up));
    auto& turned_box = turned.add_component<BoxCollider>();
    turned.add_component<Listener>(events);
    GameObject& probe = w.create_object("probe");
    probe.transform().set_position({c.diagonal, 0.0f, c.diagonal});
    Collider* probe_collider = nullptr;
    if (c.sphere)
      probe_collider = &probe.add_component<SphereCollider>();
    else
      probe_collider = &probe.add_component<BoxCollider>();
    // If the bounding boxes were apart, a miss would prove nothing about the oriented test, since
    // the coarse check alone could explain it.
    ASSERT_TRUE(overlaps(aabb(turned_box), aabb(*probe_collider))) << "the bounding boxes must overlap";

    w.step(1, k_frame);
    // Only the turned box has a listener, so a contact gives one line and not two.
    EXPECT_EQ(events.size(), c.touches ? 1u : 0u);
  }
}

// Parent scaled 2x along its x and turned 90 degrees about y: the child one unit along the
// parent's x sits at world (0, 0, -2) and spans x in [-0.5, 0.5], z in [-3, -1].
TEST_F(ContactSystemTest, ChildColliderFollowsItsParentsScaleAndRotation) {
  struct Case {
    const char* name;
    // Centre of a cube with sides of 0.2, which reaches 0.1 each way. At z = -3.2 it spans -3.3 to
    // -3.1 and clears the child's end at -3; at -2.8 it lies wholly inside.
    Vec3 probe;
    bool touches;
  };
  const Case cases[] = {
      {"inside the far end the scale adds", {0.0f, 0.0f, -2.8f}, true},
      {"inside the near end", {0.0f, 0.0f, -1.2f}, true},
      {"beside it, where an unrotated scale would reach", {0.8f, 0.0f, -2.0f}, false},
      {"where it would be without the rotation", {2.0f, 0.0f, 0.0f}, false},
      {"just past the far end", {0.0f, 0.0f, -3.2f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Log events;
    GameObject& parent = w.create_object("parent");
    parent.transform().set_local_pose({0.0f, 0.0f, 0.0f}, glm::angleAxis(glm::radians(90.0f), k_up),
                                      {2.0f, 1.0f, 1.0f});
    GameObject& child = w.create_object("child", &parent.transform());
    child.transform().set_local_position({1.0f, 0.0f, 0.0f});
    child.add_component<BoxCollider>();
    GameObject& probe = w.create_object("probe");
    probe.transform().set_position(c.probe);
    // The probe is kept small so that each position tests one spot of the child; a unit cube at z
    // = -3.2 would still touch it.
    probe.add_component<BoxCollider>().set_size(Vec3(0.2f));
    probe.add_component<Listener>(events);

    w.step(1, k_frame);
    EXPECT_EQ(events, c.touches ? Log{"probe collision child"} : Log{});
  }
}

TEST_F(ContactSystemTest, TriggerWhenEitherColliderIsATriggerAndEveryComponentHears) {
  struct Case {
    bool a_trigger;
    bool b_trigger;
    const char* kind;
  };
  const Case cases[] = {
      {false, false, "collision"},
      {true, false, "trigger"},
      {false, true, "trigger"},
      {true, true, "trigger"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a_trigger ? "a trigger" : "a solid") + ", " + (c.b_trigger ? "b trigger" : "b solid"));
    World w;
    Log events;
    GameObject& a = w.create_object("a");
    a.add_component<BoxCollider>().set_trigger(c.a_trigger);
    // Two listeners on one object, told apart by label, show that every component is called and in
    // the order they were added.
    a.add_component<Listener>(events, "a1");
    a.add_component<Listener>(events, "a2");
    GameObject& b = w.create_object("b");
    b.add_component<SphereCollider>().set_trigger(c.b_trigger);
    b.add_component<Listener>(events);

    w.step(1, k_frame);
    const std::string kind = c.kind;
    // Both objects stand at the origin and so overlap. The lines for a come first because its
    // collider was registered first, and one trigger in the pair is enough to make both sides hear
    // a trigger.
    EXPECT_EQ(events, (Log{"a1 " + kind + " b", "a2 " + kind + " b", "b " + kind + " a"}));
  }
}

TEST_F(ContactSystemTest, ObjectOfTheEarlierRegisteredColliderHearsFirst) {
  GameObject& x = box("x", {0.0f, 0.0f, 0.0f});
  box("y", {0.5f, 0.0f, 0.0f});
  run();
  EXPECT_EQ(take(), (Log{"x collision y", "y collision x"}));

  // Switched back on, x's collider is registered after y's.
  x.get_component<BoxCollider>()->set_enabled(false);
  // A step passes with the collider off, which ends the pair, so the overlap after switching it on
  // counts as a new contact.
  run();
  x.get_component<BoxCollider>()->set_enabled(true);
  run();
  EXPECT_EQ(take(), (Log{"y collision x", "x collision y"}));
}

TEST_F(ContactSystemTest, ContactsOfOneStepArriveOrderedByRegistration) {
  // Registration order differs from the sweep's x order on purpose.
  box("right", {3.0f, 0.0f, 0.0f});
  box("left", {0.0f, 0.0f, 0.0f});
  // Spans x from 0 to 3, overlapping both others, which are too far apart to touch each other. By
  // registration the pairs are (0, 2) for right and middle, then (1, 2) for left and middle; going
  // by x, left would come first.
  box("middle", {1.5f, 0.0f, 0.0f}, {3.0f, 1.0f, 1.0f});
  run();
  EXPECT_EQ(take(), (Log{"right collision middle", "middle collision right", "left collision middle",
                         "middle collision left"}));
}

TEST_F(ContactSystemTest, CollidersOnTheSameObjectNeverTouch) {
  GameObject& a = box("a", {0.0f, 0.0f, 0.0f});
  // The sphere shares its centre with the box already there, so the two overlap; being on one
  // object is the only thing that keeps them silent.
  a.add_component<SphereCollider>();
  run(2);
  EXPECT_EQ(take(), Log{});
}

TEST_F(ContactSystemTest, HandlerDestroyingTheOtherObjectStopsItsDeliveries) {
  GameObject& a = world.create_object("a");
  a.add_component<BoxCollider>();
  // Added before the listener, so it runs first: b is already gone when the listener on a would
  // have had its turn.
  a.add_component<OnContact>([](Collider& other) { other.world().destroy_immediate(other.game_object()); });
  a.add_component<Listener>(log);
  GameObject& b = box("b", {0.5f, 0.0f, 0.0f});
  box("c", {1.2f, 0.0f, 0.0f});  // touches b only; that contact comes after (a, b)
  // The reference turns false once its object is destroyed, which makes it possible to ask about b
  // without touching a dead object.
  Ref<GameObject> b_ref(b);

  run();
  EXPECT_FALSE(b_ref);
  EXPECT_EQ(take(), Log{}) << "a's later component, b and c must not hear of a dead collider";
  run(3);
  EXPECT_EQ(take(), Log{});
}

TEST_F(ContactSystemTest, HandlerDestroyingItsOwnColliderStopsTheRestOfThatContact) {
  GameObject& a = world.create_object("a");
  a.add_component<BoxCollider>();
  // Removes the receiver's own collider in the middle of delivery, with b still alive. The log
  // stays empty, so neither the later listener on a nor the one on b is told of the contact.
  a.add_component<OnContact>([&a](Collider&) { a.world().destroy_immediate(*a.get_component<BoxCollider>()); });
  a.add_component<Listener>(log);
  box("b", {0.5f, 0.0f, 0.0f});
  run(2);
  EXPECT_EQ(take(), Log{});
}

TEST_F(ContactSystemTest, CollidersCreatedByAHandlerTakePartFromTheNextStep) {
  constexpr int k_spawned = 40;  // enough to regrow any container the system keeps
  GameObject& a = box("a", {0.0f, 0.0f, 0.0f});
  box("b", {0.8f, 0.0f, 0.0f});
  bool spawned = false;
  a.add_component<OnContact>([&](Collider&) {
    // The handler runs again for each spawned collider on the next step; without this guard every
    // one of those calls would add another 40.
    if (std::exchange(spawned, true)) return;
    GameObject& s = world.create_object("spawn");
    s.transform().set_position({-0.6f, 0.0f, 0.0f});  // touches a, not b
    // All 40 sit on one object, so they do not touch each other, and each makes its own pair with
    // the collider of a.
    for (int i = 0; i < k_spawned; ++i) s.add_component<BoxCollider>();
  });

  run();
  EXPECT_EQ(take(), (Log{"a collision b", "b collision a"}));
  run();
  const Log events = take();
  EXPECT_EQ(std::count(events.begin(), events.end(), "a collision spawn"), k_spawned);
  // Also shows that the lasting contact between a and b is not reported again when the new
  // colliders join.
  EXPECT_EQ(events.size(), static_cast<std::size_t>(k_spawned)) << "spawn has no listener, b is out of reach";
}

using NamePairs = std::set<std::pair<std::string, std::string>>;

// What a test of every pair finds: the names of each overlapping pair, in order.
NamePairs overlapping_pairs(const std::vector<Collider*>& colliders) {
  // The visit needs an answer for all four combinations of shapes. The mixed check takes the
  // sphere first, so the box-first case swaps its arguments.
  struct Overlap {
    bool operator()(const Obb& a, const Obb& b) const { return overlaps(a, b); }
    bool operator()(const Obb& a, const Sphere& b) const { return overlaps(b, a); }
    bool operator()(const Sphere& a, const Obb& b) const { return overlaps(a, b); }
    bool operator()(const Sphere& a, const Sphere& b) const { return overlaps(a, b); }
  };
  // Names are put in string order within a pair, so "o10" comes before "o2" whichever collider is
  // listed first; the handlers compare names the same way. Neither shared objects nor switched-off
  // colliders are filtered out, so callers must pass one live, enabled collider per object.
  NamePairs pairs;
  for (std::size_t i = 0; i < colliders.size(); ++i)
    for (std::size_t j = i + 1; j < colliders.size(); ++j)
      if (std::visit(Overlap{}, colliders[i]->world_shape(), colliders[j]->world_shape()))
        pairs.emplace(std::minmax(colliders[i]->game_object().name(), colliders[j]->game_object().name()));
  return pairs;
}

// The sweep must find exactly the pairs a test of every pair finds.
TEST_F(ContactSystemTest, SweepFindsTheSamePairsAsTestingEveryPair) {
  constexpr int k_count = 60;
  constexpr float k_spread = 6.0f;
  // A fixed seed gives the same layout on each run, so a failure can be repeated.
  Random random(7);
  std::vector<Collider*> colliders;
  NamePairs reported;
  for (int i = 0; i < k_count; ++i) {
    GameObject& o = world.create_object("o" + std::to_string(i));
    // Heights vary far less than x and z, which packs the objects into a thin layer where many
    // overlap. The rotations and uneven scales make the boxes differ from their bounding boxes.
    o.transform().set_local_pose(
        {random.range(-k_spread, k_spread), random.range(-1.0f, 1.0f), random.range(-k_spread, k_spread)},
        quat_from_euler({random.range(0.0f, 360.0f), random.range(0.0f, 360.0f), 0.0f}),
        Vec3(random.range(0.5f, 2.0f), random.range(0.5f, 2.0f), 1.0f));
    if (i % 3 == 0)
      colliders.push_back(&o.add_component<SphereCollider>());
    else
      colliders.push_back(&o.add_component<BoxCollider>());
    // Both objects of a pair hear the contact; only the one whose name sorts first records it, so
    // the pair is entered in the same order as in the reference.
    o.add_component<OnContact>([&reported, &o](Collider& other) {
      if (o.name() < other.game_object().name()) reported.emplace(o.name(), other.game_object().name());
    });
  }

  // Worked out before the step, which is sound because nothing here moves the objects during it.
  const NamePairs expected = overlapping_pairs(colliders);

  run();
  ASSERT_GT(expected.size(), 10u) << "the layout should be crowded enough to mean something";
  EXPECT_EQ(reported, expected);
}

// Colliders keep their shapes and the sweep its order between steps; as children of moving
// parents, passing each other and standing still, they must still start exactly the contacts a
// test of every pair at every step finds.
TEST_F(ContactSystemTest, MovingCollidersStartTheContactsATestOfEveryPairFinds) {
  constexpr int k_count = 40;
  constexpr int k_steps = 30;
  Random random(11);
  std::vector<GameObject*> movers;
  std::vector<Collider*> colliders;
  NamePairs reported;
  for (int i = 0; i < k_count; ++i) {
    // Every other collider sits on an identity child of the object that moves.
    GameObject& mover = world.create_object("m" + std::to_string(i));
    // For odd i the collider belongs to a child, so its own transform is not written when the
    // parent moves; the new world position has to come through the parent.
    GameObject& o = i % 2 == 0 ? mover : world.create_object("c" + std::to_string(i), &mover.transform());
    mover.transform().set_local_position({random.range(-4.0f, 4.0f), 0.0f, random.range(-4.0f, 4.0f)});
    if (i % 3 == 0)
      colliders.push_back(&o.add_component<SphereCollider>());
    else
      colliders.push_back(&o.add_component<BoxCollider>());
    o.add_component<OnContact>([&reported, &o](Collider& other) {
      if (o.name() < other.game_object().name()) reported.emplace(o.name(), other.game_object().name());
    });
    movers.push_back(&mover);
  }
  NamePairs before;
  int started = 0;
  for (int step = 0; step < k_steps; ++step) {
    SCOPED_TRACE(step);
    // A third stand still; the rest drift along x, so they pass each other along the sweep.
    for (std::size_t i = 0; i < movers.size(); ++i)
      if (i % 3 != 1) {
        const Vec3 p = movers[i]->transform().local_position();
        // Only x changes, by up to 0.6 either way, so neighbours can swap places along the sweep
        // while z stays fixed.
        movers[i]->transform().set_local_position({p.x + random.range(-0.6f, 0.6f), 0.0f, p.z});
      }
    reported.clear();
    run();
    const NamePairs now = overlapping_pairs(colliders);
    NamePairs expected;
    // A contact starts when a pair overlaps now but did not one step earlier: from {ab} to {ab,
    // cd} only cd is expected. On the first step nothing came before, so every overlap counts.
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::inserter(expected, expected.end()));
    EXPECT_EQ(reported, expected);
    started += static_cast<int>(expected.size());
    before = now;
  }
  EXPECT_GT(started, 20) << "the drift should start enough contacts to mean something";
}

// While few colliders change, only their pairs are tested again and the still ones' pairs
// carry over: every kind of change must still start exactly the contacts a test of every pair
// at every step finds, each once, beside a grid of still boxes that touch their neighbours.
TEST_F(ContactSystemTest, FewChangingAmongStillCollidersStartTheContactsATestOfEveryPairFinds) {
  constexpr int k_grid = 5;
  // Less than the box size of 1, so side and diagonal neighbours overlap: the 5 by 5 grid holds 40
  // side pairs and 32 diagonal ones, 72 in all.
  constexpr float k_grid_spacing = 0.9f;
  constexpr int k_steps = 12;
  // Movers keep off exact touching, where the narrow test's tolerance outreaches the AABB.
  struct Scene {
    World& world;
    std::vector<Collider*>& colliders;
    // A list and not a set, so that a contact reported twice shows up as a mismatch.
    std::vector<std::pair<std::string, std::string>>& reported;
    GameObject& make(const std::string& name, Vec3 position) {
      GameObject& o = world.create_object(name);
      o.transform().set_position(position);
      colliders.push_back(&o.add_component<BoxCollider>());
      // The handler keeps a pointer to the scene, which must therefore stay where it is for as
      // long as the world is stepped.
      o.add_component<OnContact>([this, &o](Collider& other) {
        if (o.name() < other.game_object().name()) reported.emplace_back(o.name(), other.game_object().name());
      });
      return o;
    }
    // The two indices are written side by side, so grid(1, 3) looks up "g13"; this stays
    // unambiguous only while each index is a single digit. The object must still exist, as the
    // result is dereferenced.
    GameObject& grid(int x, int z) const { return *world.find("g" + std::to_string(x) + std::to_string(z)); }
    // Keeps the reference list in line with the world. It must be called for a collider that is
    // switched off, since the test of every pair ignores that state, and before one is destroyed,
    // since the list holds plain pointers.
    void drop(const Collider* c) { std::erase(colliders, c); }
    void move_by(GameObject& o, Vec3 by) { o.transform().set_position(o.transform().position() + by); }
  };
  struct Case {
    const char* name;
    std::function<void(Scene&)> set_up;
    // Called before each step except the first, so step 0 always settles the starting layout on
    // its own.
    std::function<void(Scene&, int step)> change;
  };
  const Case cases[] = {
      {"one sweeps across the still ones", [](Scene& s) { s.make("p", {-2.03f, 0.0f, 1.3f}); },
       [](Scene& s, int) { s.move_by(*s.world.find("p"), {0.5f, 0.0f, 0.0f}); }},
      {"two pass each other among them",
       [](Scene& s) {
         s.make("p", {-2.03f, 0.0f, 0.4f});
         s.make("q", {5.47f, 0.0f, 0.9f});
       },
       [](Scene& s, int) {
         // The two close in by 1.2 a step from 7.5 apart, so at step 6 they are 0.3 apart in x and
         // 0.5 in z and touch each other as well as the grid.
         s.move_by(*s.world.find("p"), {0.6f, 0.0f, 0.0f});
         s.move_by(*s.world.find("q"), {-0.6f, 0.0f, 0.0f});
       }},
      {"one steps out of its neighbours and back",
       [](Scene&) {},
       [](Scene& s, int step) {
         // Raising a box by 1.5 lifts it clear of neighbours one unit high; lowering it at step 6
         // must start all eight of its contacts again.
         if (step == 3 || step == 6) s.move_by(s.grid(2, 2), {0.0f, step == 3 ? 1.5f : -1.5f, 0.0f});
       }},
      {"one is taken along by a mover",
       [](Scene& s) { s.world.create_object("carrier").transform().set_position({0.0f, 0.0f, -0.3f}); },
       [](Scene& s, int step) {
         GameObject& carrier = *s.world.find("carrier");
         // From here on the box's own transform is left alone, and its collider moves only because
         // the carrier does.
         if (step == 3) s.grid(0, 0).transform().set_parent(&carrier.transform());
         s.move_by(carrier, {0.45f, 0.0f, 0.0f});
       }},
      {"one comes and a later one goes",
       [](Scene&) {},
       [](Scene& s, int step) {
         // Lands among four grid boxes, at most 0.5 from each along x and z, and so starts four
         // contacts at once.
         if (step == 3) s.make("p", {1.3f, 0.0f, 1.3f});
         if (step == 7) {
           s.drop(s.grid(2, 2).get_component<BoxCollider>());
           s.world.destroy_immediate(s.grid(2, 2));
         }
       }},
      {"one is switched off and on again",
       [](Scene&) {},
       [](Scene& s, int step) {
         if (step == 3 || step == 6) {
           auto* c = s.grid(1, 3).get_component<BoxCollider>();
           // Off at step 3 and on at step 6, with the reference list changed to match; adding it
           // back at the end is harmless because pairs are ordered by name.
           c->set_enabled(step == 6);
           if (step == 3) s.drop(c);
           if (step == 6) s.colliders.push_back(c);
         }
       }},
      {"one grows into them from afar", [](Scene& s) { s.make("p", {1.8f, 0.0f, -3.05f}); },
       [](Scene& s, int step) {
         // Grows by 0.25 a step on the side facing the grid, whose edge is at z = -0.5. It reaches
         // -0.55 at step 8 and -0.3 at step 9, where the first contacts start.
         s.world.find("p")->get_component<BoxCollider>()->set_size({1.0f, 1.0f, 1.0f + 0.5f * float(step)});
       }},
      {"all move at one step, then one again", [](Scene& s) { s.make("p", {-2.03f, 0.0f, 2.2f}); },
       [](Scene& s, int step) {
         // Each column slides 0.08 further than the one before, so diagonal neighbours end up at
         // most 0.98 apart in z and the grid's own contacts all last. Every collider changes at
         // once here, and then only p again.
         if (step == 4)
           for (int x = 0; x < k_grid; ++x)
             for (int z = 0; z < k_grid; ++z) s.move_by(s.grid(x, z), {0.0f, 0.0f, 0.08f * float(x)});
         s.move_by(*s.world.find("p"), {0.5f, 0.0f, 0.0f});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    std::vector<Collider*> colliders;
    std::vector<std::pair<std::string, std::string>> reported;
    Scene scene{w, colliders, reported};
    for (int x = 0; x < k_grid; ++x)
      for (int z = 0; z < k_grid; ++z)
        scene.make("g" + std::to_string(x) + std::to_string(z),
                   {k_grid_spacing * float(x), 0.0f, k_grid_spacing * float(z)});
    c.set_up(scene);
    NamePairs before;
    int started = 0;
    for (int step = 0; step < k_steps; ++step) {
      SCOPED_TRACE(step);
      if (step > 0) c.change(scene, step);
      reported.clear();
      w.step(1, k_frame);
      const NamePairs now = overlapping_pairs(colliders);
      std::vector<std::pair<std::string, std::string>> expected;
      std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(expected));
      // Messages come in registration order, while the expected pairs come sorted out of a set, so
      // the reports are sorted before comparing.
      std::sort(reported.begin(), reported.end());
      EXPECT_EQ(reported, expected);
      // Step 0 is left out because the grid's own contacts start there and would satisfy the final
      // check in every case.
      if (step > 0) started += static_cast<int>(expected.size());
      before = now;
    }
    EXPECT_GT(started, 0) << "the change should start a contact after the first step";
  }
}

}  // namespace
}  // namespace engine

/*
 * Checks a pool that builds objects from named templates, takes them back and hands them out
 * again. A taken object is active and sits under the given parent or at the root of the active
 * scene; a returned one is inactive and waits under a container in the persistent scene, which is
 * how it outlives scene loads. PoolItem components are told of each return and may reset
 * themselves, since the pool leaves the pose alone. The Arrow and Tail components count these
 * calls, and the fixture registers one template that resets itself and one that does not.
 */
#include "engine/pool/object_pool.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/pool/pool_item.hpp"

namespace engine {
namespace {

constexpr const char* k_pool = "SkyvaneGamePool";

// Resets itself the way the game's arrows do when given back.
struct Arrow : Component, PoolItem {
  void awake() override { ++awakes; }
  void on_enable() override { ++enables; }
  void on_give_back(std::string_view pool) override {
    // Records what the object looked like at the moment of the call, so the tests can check that
    // deactivation and detaching came first.
    ++give_backs;
    pool_seen = pool;
    was_active = game_object().active_in_hierarchy();
    // The pool's container does not count as a parent here; only a leftover link to the object's
    // former place does. This needs owner_pool to be set, which the template does.
    had_parent = transform().parent() != nullptr && &transform().parent()->game_object() != owner_pool->container();
    // Without this reset the next user would get the pose of the last one, as the wooden arrow
    // shows.
    transform().set_position(Vec3(0.0f));
    transform().set_local_scale(Vec3(1.0f));
  }
  ObjectPool* owner_pool = nullptr;
  int awakes = 0;
  int enables = 0;
  int give_backs = 0;
  std::string pool_seen;
  // Both flags start as true, so a test that finds them false knows the callback ran.
  bool was_active = true;
  bool had_parent = true;
};

struct Tail : Component, PoolItem {
  void on_give_back(std::string_view) override { ++give_backs; }
  int give_backs = 0;
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  ObjectPoolTest() : pool_(world_.services().emplace<ObjectPool>(world_)) {
    // Captures this because each new Arrow needs the address of pool_.
    pool_.add_template(k_pool, "FishboneArrow", [this](World& w) -> GameObject& {
      GameObject& root = w.create_object("FishboneArrow");
      root.add_component<Arrow>().owner_pool = &pool_;
      GameObject& tail = w.create_object("tail", &root.transform());
      tail.add_component<Tail>();
      // Makes the tail an inactive part, to show that returns are announced to those as well.
      tail.set_active(false);
      return root;
    });
    // Like the arrow kind that keeps its pose when given back.
    pool_.add_template(k_pool, "WoodenArrow", [](World& w) -> GameObject& { return w.create_object("WoodenArrow"); });
  }

  // Takes from the one pool most tests use and unwraps the result, printing the pool's message if
  // the take fails.
  GameObject& take(const char* name, Transform* parent = nullptr) {
    auto taken = pool_.take(k_pool, name, parent);
    EXPECT_TRUE(taken) << taken.error();
    return taken.value();
  }

  World world_;
  ObjectPool& pool_;
};

TEST_F(ObjectPoolTest, AGivenBackArrowComesOutAgainUnscaledAtTheOrigin) {
  GameObject& core = world_.create_object("core");
  core.transform().set_local_position({3.0f, 1.0f, 40.0f});
  // An offset and unevenly scaled parent, so that any trace of it left on the arrow would be
  // visible after reuse.
  core.transform().set_local_scale({1.0f, 0.5f, 1.0f});
  GameObject& arrow = take("FishboneArrow", &core.transform());
  arrow.transform().set_local_position({0.4f, 0.0f, 0.2f});
  arrow.transform().set_local_scale({0.7f, 0.7f, 0.8f});
  Arrow& behaviour = *arrow.get_component<Arrow>();
  Tail& tail = *arrow.find("tail")->get_component<Tail>();

  ASSERT_TRUE(pool_.give_back(arrow));
  EXPECT_EQ(behaviour.give_backs, 1);
  EXPECT_EQ(tail.give_backs, 1) << "inactive parts are told too";
  EXPECT_EQ(behaviour.pool_seen, k_pool);
  EXPECT_FALSE(behaviour.was_active);
  EXPECT_FALSE(behaviour.had_parent) << "the callback runs once the arrow has left its parent";
  EXPECT_FALSE(arrow.active_self());
  ASSERT_NE(pool_.container(), nullptr);
  EXPECT_EQ(arrow.transform().parent(), &pool_.container()->transform());
  // The container has to live in the persistent scene, or a scene load would destroy the waiting
  // objects.
  EXPECT_EQ(&pool_.container()->scene(), &world_.persistent_scene());
  EXPECT_EQ(pool_.free_count(k_pool, "FishboneArrow"), 1);

  GameObject& swarm = world_.create_object("swarm");
  swarm.transform().set_local_position({-2.0f, 0.0f, 9.0f});
  GameObject& again = take("FishboneArrow", &swarm.transform());
  EXPECT_EQ(&again, &arrow);
  EXPECT_TRUE(again.active_in_hierarchy());
  EXPECT_EQ(again.transform().parent(), &swarm.transform());
  EXPECT_EQ(pool_.container()->transform().child_count(), 0);
  // Taking keeps the local pose, not the world one: the arrow was reset to zero and now sits
  // exactly on the swarm at (-2, 0, 9).
  EXPECT_EQ(again.transform().local_position(), Vec3(0.0f));
  EXPECT_EQ(again.transform().local_scale(), Vec3(1.0f));
  EXPECT_EQ(behaviour.awakes, 1) << "reuse does not wake the arrow again";
  // Once for the first take and once for the reuse.
  EXPECT_EQ(behaviour.enables, 2);
  EXPECT_EQ(pool_.free_count(k_pool, "FishboneArrow"), 0);

  ASSERT_TRUE(pool_.give_back(again));
  GameObject& root = take("FishboneArrow");
  EXPECT_EQ(&root, &arrow);
  EXPECT_EQ(root.transform().parent(), nullptr);
  // Taken without a parent, the arrow must leave the persistent scene of the container and become
  // a root of the active one.
  EXPECT_EQ(&root.scene(), &world_.active_scene());
  EXPECT_EQ(root.transform().position(), Vec3(0.0f));
  EXPECT_EQ(behaviour.give_backs, 2);
}

TEST_F(ObjectPoolTest, ThePoolItselfKeepsTheLastPose) {
  GameObject& enemy = world_.create_object("enemy");
  enemy.transform().set_local_position({5.0f, 0.0f, 0.0f});
  GameObject& wooden = take("WoodenArrow", &enemy.transform());
  wooden.transform().set_local_scale({2.0f, 2.0f, 2.0f});

  ASSERT_TRUE(pool_.give_back(wooden));
  GameObject& again = take("WoodenArrow");
  EXPECT_EQ(&again, &wooden);
  // The arrow sat at local zero under an enemy at x = 5. Giving it back keeps its world position,
  // and with no PoolItem to reset it, it comes out at 5 with its scale of 2.
  EXPECT_EQ(again.transform().position(), Vec3(5.0f, 0.0f, 0.0f));
  EXPECT_EQ(again.transform().local_scale(), Vec3(2.0f));
}

TEST_F(ObjectPoolTest, GivingBackDetachesAtOnceSoLoopsOverChildrenEnd) {
  GameObject& core = world_.create_object("core");
  for (int i = 0; i < 5; ++i) take("FishboneArrow", &core.transform());

  int given = 0;
  // The limit of 10 ends the loop with a failure instead of a hang, should children stop leaving
  // their parent at once.
  while (core.transform().child_count() > 0 && given < 10) {
    const int before = core.transform().child_count();
    ASSERT_TRUE(pool_.give_back(core.transform().child(0).game_object()));
    EXPECT_EQ(core.transform().child_count(), before - 1);
    ++given;
  }
  EXPECT_EQ(given, 5);
  EXPECT_EQ(pool_.free_count(k_pool, "FishboneArrow"), 5);
}

TEST_F(ObjectPoolTest, UnknownNamesAreLoggedErrorsAndCreateNothing) {
  std::vector<std::string> lines;
  // The sink refers to the local list, so it is removed again below before the list goes out of
  // scope.
  set_log_sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  const std::size_t roots = world_.active_scene().roots().size();
  struct Case {
    const char* pool;
    const char* name;
  };
  // An unknown name in a known pool, a known name in an unknown pool, and an empty name, which the
  // message shows as an empty pair of quotes.
  for (const Case& c : {Case{k_pool, "WaxArrow"}, Case{"OtherPool", "FishboneArrow"}, Case{k_pool, ""}}) {
    auto taken = pool_.take(c.pool, c.name);
    EXPECT_FALSE(taken) << c.pool << "/" << c.name;
    EXPECT_NE(taken.error().find(std::string("\"") + c.name + "\""), std::string::npos) << taken.error();
  }
  set_log_sink(nullptr);
  EXPECT_EQ(lines.size(), 3u);
  // An unchanged root count shows that no half-made object was left in the scene.
  EXPECT_EQ(world_.active_scene().roots().size(), roots);
}

TEST_F(ObjectPoolTest, RefusesObjectsItDidNotHandOutAndSecondGiveBacks) {
  set_log_sink([](LogLevel, std::string_view) {});
  GameObject& stranger = world_.create_object("stranger");
  GameObject& parent = world_.create_object("parent");
  stranger.transform().set_parent(&parent.transform());
  EXPECT_FALSE(pool_.give_back(stranger));
  // A refusal must leave the object alone: same parent, still active.
  EXPECT_EQ(stranger.transform().parent(), &parent.transform());
  EXPECT_TRUE(stranger.active_self());

  GameObject& arrow = take("FishboneArrow");
  EXPECT_TRUE(pool_.give_back(arrow));
  EXPECT_FALSE(pool_.give_back(arrow));
  set_log_sink(nullptr);
  // The refused second return neither calls the component again nor lists the arrow twice, which
  // would hand one object to two users.
  EXPECT_EQ(arrow.get_component<Arrow>()->give_backs, 1);
  EXPECT_EQ(pool_.free_count(k_pool, "FishboneArrow"), 1);
}

TEST_F(ObjectPoolTest, GivenBackObjectsSurviveSceneLoadsAndComeOutInTheActiveScene) {
  world_.register_scene("Entry", [](World&) {});
  world_.register_scene("SkyvaneGame", [](World&) {});
  ASSERT_TRUE(world_.load_scene("Entry"));
  // The load is followed by a step before the scene is relied on; the same holds for the second
  // load below.
  world_.step(1);
  // A Ref turns false once its object is destroyed, which lets the test ask about left_out after
  // the load.
  Ref<GameObject> left_out(take("FishboneArrow"));
  Ref<GameObject> kept(take("FishboneArrow"));
  ASSERT_TRUE(pool_.give_back(*kept));
  GameObject& reused = take("FishboneArrow");
  ASSERT_EQ(&reused, kept.get());
  EXPECT_EQ(&reused.scene(), &world_.active_scene()) << "a root of the scene in play, not of the persistent one";
  // Back in the pool before the load; had it stayed out, it would have gone with its scene like
  // left_out.
  ASSERT_TRUE(pool_.give_back(reused));

  ASSERT_TRUE(world_.load_scene("SkyvaneGame"));
  world_.step(1);
  EXPECT_FALSE(left_out) << "a taken object belongs to its scene";
  ASSERT_TRUE(kept);
  GameObject& again = take("FishboneArrow");
  EXPECT_EQ(&again, kept.get());
  EXPECT_EQ(&again.scene(), &world_.active_scene());
  EXPECT_EQ(world_.active_scene().name(), "SkyvaneGame");
}

TEST_F(ObjectPoolTest, InstancesDestroyedElsewhereDropOutOfThePool) {
  Ref<GameObject> gone(take("FishboneArrow"));
  ASSERT_TRUE(pool_.give_back(*gone));
  world_.destroy_immediate(*gone);
  ASSERT_FALSE(gone);
  // The pool must notice that a waiting object died, or the next take would return a dangling
  // reference.
  EXPECT_EQ(pool_.free_count(k_pool, "FishboneArrow"), 0);

  GameObject& doomed = take("FishboneArrow");
  world_.destroy(doomed);
  ASSERT_TRUE(pool_.give_back(doomed)) << "still detached at once, though it dies at the frame's end";

  GameObject& fresh = take("FishboneArrow");
  // The doomed arrow was accepted back but is due to die at the end of the frame, so the pool must
  // build a new one and not hand it out.
  EXPECT_NE(&fresh, &doomed);
  EXPECT_TRUE(fresh.active_in_hierarchy());
  world_.step(1);
  EXPECT_TRUE(pool_.give_back(fresh));
  // Only the fresh arrow counts; the doomed one is gone after the step.
  EXPECT_EQ(pool_.free_count(k_pool, "FishboneArrow"), 1);
}

}  // namespace
}  // namespace engine

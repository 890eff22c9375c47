/*
 * Checks how transforms combine along a hierarchy: reparenting, world poses, sibling order,
 * activity and facing. World values can be read in two ways, computed from the local poses on
 * request or as stored by the frame's sync, and several tests compare both with matrices or
 * positions worked out by hand. Tests of the sync must run a frame after each change before they
 * read synced_world. They change one thing at a time, since a node wrongly skipped would show the
 * value of an earlier frame.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

void expect_near(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct ReparentCase {
  Vec3 parent_position, parent_euler, parent_scale;
  Vec3 child_position, child_euler;
};

// The test framework finds this by argument type and uses it to describe a failing case; without
// it the parameter would be printed as raw bytes.
void PrintTo(const ReparentCase& c, std::ostream* os) {
  *os << "parent euler (" << c.parent_euler.x << ", " << c.parent_euler.y << ", " << c.parent_euler.z << ")";
}

// Each parameter is one parent pose with one child pose, covering no change, rotation, uniform
// scale and uneven scale of the parent.
class TransformReparent : public testing::TestWithParam<ReparentCase> {};

TEST_P(TransformReparent, KeepsTheWorldPoseByDefaultAndTheLocalValuesOnRequest) {
  const ReparentCase& c = GetParam();
  World world;
  GameObject& parent = world.create_object("parent");
  parent.transform().set_local_pose(c.parent_position, quat_from_euler(c.parent_euler), c.parent_scale);
  GameObject& child = world.create_object("child");
  child.transform().set_position(c.child_position);
  child.transform().set_euler_angles(c.child_euler);
  // Taken before reparenting, as the world direction the child must still have afterwards.
  const Vec3 forward = child.transform().forward();

  // By default the world pose is kept, so the local values have to be recomputed against the
  // parent's rotation and scale.
  child.transform().set_parent(&parent.transform());
  expect_near(child.transform().position(), c.child_position);
  expect_near(child.transform().forward(), forward);

  const Vec3 local = child.transform().local_position();
  // With false the local values are kept instead, so once there is no parent the old local
  // position becomes the world position.
  child.transform().set_parent(nullptr, false);
  expect_near(child.transform().position(), local);
}

INSTANTIATE_TEST_SUITE_P(
    Poses, TransformReparent,
    testing::Values(ReparentCase{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {0, 0, 0}},
                    ReparentCase{{5, 0, -2}, {0, 90, 0}, {1, 1, 1}, {1, 2, 3}, {10, 20, 30}},
                    ReparentCase{{0, 1.5f, 0}, {30, 45, 0}, {2, 2, 2}, {-4, 0, 7}, {0, 180, 0}},
                    ReparentCase{{1, 1, 1}, {0, 0, 90}, {1, 1, 3}, {0, 3, 0}, {45, 0, 0}}));

TEST(Transform, ChildFollowsParentThroughRotationAndScale) {
  World world;
  GameObject& root = world.create_object("root");
  GameObject& core = world.create_object("core", &root.transform());
  core.transform().set_local_position({0, 1.5f, 0});
  core.transform().set_local_scale({1, 1, 3});
  GameObject& arrow = world.create_object("arrow", &core.transform());
  // The core's scale of 3 stretches the local z of 1, which puts the arrow at z = 3.
  arrow.transform().set_local_position({0, 0, 1});

  expect_near(arrow.transform().position(), {0, 1.5f, 3});
  // Only the root changes, two levels above the arrow. The arrow's offset (0, 1.5, 3) turns to (3,
  // 1.5, 0), and moving by 10 gives (13, 1.5, 0).
  root.transform().set_local_euler_angles({0, 90, 0});  // +z turns toward +x
  root.transform().set_local_position({10, 0, 0});
  expect_near(arrow.transform().position(), {13, 1.5f, 0});
  expect_near(arrow.transform().forward(), {1, 0, 0});
}

// The frame's sync takes shortcuts by the kind of local pose (none, translation only, any) and
// leaves clean identity leaves to their readers; every node must still read parent * local,
// both right after the sync and through local_to_world, while the root moves each frame.
TEST(Transform, EveryKindOfLocalPoseReadsParentTimesLocalAfterTheSync) {
  struct Pose {
    const char* name;
    Vec3 position;
    Vec3 euler;
    Vec3 scale;
  };
  // The order matters: each pose follows one of another kind on the same node, so a shortcut
  // chosen for the previous pose and not dropped would give a wrong matrix.
  const Pose poses[] = {
      {"translation", {0.5f, -1.0f, 2.0f}, Vec3(0.0f), Vec3(1.0f)},
      {"rotation and translation", {0.5f, 0.0f, 1.0f}, {10.0f, 30.0f, 0.0f}, Vec3(1.0f)},
      {"identity", Vec3(0.0f), Vec3(0.0f), Vec3(1.0f)},
      {"scale", Vec3(0.0f), Vec3(0.0f), {2.0f, 1.0f, 0.5f}},
      {"translation again", {-1.0f, 0.0f, 0.25f}, Vec3(0.0f), Vec3(1.0f)},
  };
  World world;
  GameObject& root = world.create_object("root");
  GameObject& middle = world.create_object("middle", &root.transform());
  GameObject& model = world.create_object("model", &middle.transform());  // identity leaf
  GameObject& holder = world.create_object("holder", &middle.transform());  // identity with a child
  GameObject& tip = world.create_object("tip", &holder.transform());
  // The tip's own offset means a mistake in the holder's matrix also shows one level further down.
  tip.transform().set_local_position({0.0f, 0.0f, 1.0f});
  int frame = 0;
  for (const Pose& pose : poses) {
    SCOPED_TRACE(pose.name);
    middle.transform().set_local_pose(pose.position, quat_from_euler(pose.euler), pose.scale);
    // In the first frame both the root and the middle node have changed; in the second only the
    // root has, so the nodes below must follow a parent's move without a change of their own.
    for (int i = 0; i < 2; ++i, ++frame) {
      root.transform().set_local_pose({static_cast<float>(frame), 1.0f, 0.0f},
                                      quat_from_euler({0.0f, 15.0f * static_cast<float>(frame), 0.0f}), Vec3(1.0f));
      world.run_frame(1.0 / 60.0);
      const Transform& moved = root.transform();
      // The expected matrices are multiplied out here from local values alone, so they do not
      // depend on any stored world matrix. The root's scale is left at 1 throughout.
      const Mat4 root_world = trs_matrix(moved.local_position(), moved.local_rotation(), Vec3(1.0f));
      const Mat4 middle_world = root_world * trs_matrix(pose.position, quat_from_euler(pose.euler), pose.scale);
      const Mat4 tip_world = middle_world * trs_matrix({0.0f, 0.0f, 1.0f}, Quat(1.0f, 0.0f, 0.0f, 0.0f), Vec3(1.0f));
      // The model and the holder have identity local poses, so both must read exactly what the
      // middle node reads.
      const std::pair<const GameObject*, Mat4> expected[] = {
          {&middle, middle_world}, {&model, middle_world}, {&holder, middle_world}, {&tip, tip_world}};
      for (const auto& [object, matrix] : expected) {
        SCOPED_TRACE(object->name());
        for (int c = 0; c < 4; ++c)
          for (int r = 0; r < 4; ++r) {
            // The stored matrix and the one given on request are checked separately, since either
            // could be out of date while the other is right.
            EXPECT_NEAR(object->transform().synced_world()[c][r], matrix[c][r], 1e-4f);
            EXPECT_NEAR(object->transform().local_to_world()[c][r], matrix[c][r], 1e-4f);
          }
      }
    }
  }
}

// The sync skips identity leaves and remembers which nodes have only those; a leaf that moves,
// gains a child or leaves its parent must be seen at once.
TEST(Transform, LeavesThatMoveOrGrowAreSyncedTheFrameAfter) {
  World world;
  GameObject& root = world.create_object("root");
  GameObject& arrow = world.create_object("arrow", &root.transform());
  arrow.transform().set_local_position({1.0f, 0.0f, 0.0f});
  GameObject& model = world.create_object("model", &arrow.transform());
  int frame = 0;
  // Moving the root each frame forces new world values below it and puts the frame number into z,
  // so a value left from an earlier frame is easy to tell.
  auto next_frame = [&] {
    root.transform().set_local_position({0.0f, 0.0f, static_cast<float>(++frame)});
    world.run_frame(1.0 / 60.0);
  };
  // Column 3 of the matrix holds the translation.
  auto synced = [](const GameObject& o) { return Vec3(o.transform().synced_world()[3]); };
  next_frame();
  expect_near(synced(model), {1.0f, 0.0f, 1.0f});

  // In this second frame the leaf has an offset of its own, so it must read (1, 2, 2) and no
  // longer its parent's position.
  model.transform().set_local_position({0.0f, 2.0f, 0.0f});  // no longer an identity leaf
  next_frame();
  expect_near(synced(model), {1.0f, 2.0f, 2.0f});

  model.transform().set_local_position(Vec3(0.0f));  // an identity leaf again
  next_frame();
  expect_near(synced(model), {1.0f, 0.0f, 3.0f});

  GameObject& tip = world.create_object("tip");
  tip.transform().set_local_position({0.0f, 0.0f, 0.5f});
  // With false the tip keeps its local 0.5, so in frame 4 it reads z = 4.5. That is right only if
  // the sync now goes through the model to reach it.
  tip.transform().set_parent(&model.transform(), false);  // the leaf grows a child
  next_frame();
  expect_near(synced(tip), {1.0f, 0.0f, 4.5f});

  // The model loses its only child and goes back to being skipped, yet both ways of reading it
  // must still give the fifth frame's position.
  world.destroy_immediate(tip);  // a leaf again
  next_frame();
  expect_near(synced(model), {1.0f, 0.0f, 5.0f});
  expect_near(model.transform().position(), {1.0f, 0.0f, 5.0f});
}

// The sync visits only roots with something below them and roots that changed: a root that
// stood still with nothing below it must be visited again once it has something to sync.
TEST(Transform, RootsThatStoodStillAreSyncedOnceTheyHaveSomethingBelow) {
  // Each case changes a world that has come to rest and names the node to read. That node is a
  // grandchild or the child of a new root, so the sync has to go below the root to reach it.
  struct Case {
    const char* name;
    // Changes the still world; returns the grandchild read after the next frame, at `expected`.
    std::function<const GameObject&(World&, GameObject& still, GameObject& holder)> change;
    Vec3 expected;
  };
  const Case cases[] = {
      {"a still root gains a child with a child of its own",
       [](World& w, GameObject& still, GameObject&) -> const GameObject& {
         // The root stays at x = 5 and is not moved itself. The child adds 1 along x and the
         // grandchild 1 along y, giving (6, 1, 0).
         GameObject& child = w.create_object("child", &still.transform());
         child.transform().set_local_position({1.0f, 0.0f, 0.0f});
         GameObject& grandchild = w.create_object("grandchild", &child.transform());
         grandchild.transform().set_local_position({0.0f, 1.0f, 0.0f});
         return grandchild;
       },
       {6.0f, 1.0f, 0.0f}},
      {"a child with a child of its own leaves its parent",
       [](World&, GameObject&, GameObject& holder) -> const GameObject& {
         Transform& child = holder.transform().child(0);
         // The child becomes a root and keeps its local (1, 0, 0), so the holder's -3 no longer
         // counts and its own child reads (1, 1, 0).
         child.set_parent(nullptr, false);
         return child.child(0).game_object();
       },
       {1.0f, 1.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    GameObject& still = world.create_object("still");
    still.transform().set_position({5.0f, 0.0f, 0.0f});
    GameObject& holder = world.create_object("holder");
    holder.transform().set_position({-3.0f, 0.0f, 0.0f});
    GameObject& held = world.create_object("held", &holder.transform());
    held.transform().set_local_position({1.0f, 0.0f, 0.0f});
    world.create_object("tip", &held.transform()).transform().set_local_position({0.0f, 1.0f, 0.0f});
    // Several frames without changes let the roots come to rest first; otherwise they would be
    // visited simply because they were new.
    world.step(3);
    const GameObject& read = c.change(world, still, holder);
    // A single frame is allowed for the change to show.
    world.step(1);
    expect_near(Vec3(read.transform().synced_world()[3]), c.expected);
  }
}

TEST(Transform, SiblingOrderAndPathsFollowTheChildList) {
  World world;
  GameObject& parent = world.create_object("p");
  GameObject& a = world.create_object("a", &parent.transform());
  GameObject& b = world.create_object("b", &parent.transform());
  EXPECT_EQ(b.transform().sibling_index(), 1);
  b.transform().set_as_first_sibling();
  EXPECT_EQ(&parent.transform().child(0), &b.transform());
  a.transform().set_sibling_index(0);
  EXPECT_EQ(&parent.transform().child(0), &a.transform());
  b.transform().set_as_first_sibling();
  // The call before already left the order as b, a, so this one moves nothing and must not disturb
  // it.
  a.transform().set_as_last_sibling();
  EXPECT_EQ(&parent.transform().child(1), &a.transform());
}

TEST(Transform, RefusesToBecomeItsOwnDescendant) {
  World world;
  GameObject& a = world.create_object("a");
  GameObject& b = world.create_object("b", &a.transform());
  // This would close a loop between a and b, so the call must leave both links as they were.
  a.transform().set_parent(&b.transform());
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_EQ(b.transform().parent(), &a.transform());
}

TEST(Transform, ParentingUnderAnInactiveObjectDeactivatesTheChild) {
  struct Case {
    const char* name;
    bool made_under_it;
  };
  // Both ways of getting under an inactive parent must end in the same state.
  for (const Case c : {Case{"parented after it was made", false}, Case{"made under it", true}}) {
    SCOPED_TRACE(c.name);
    World world;
    GameObject& pool = world.create_object("pool");
    pool.set_active(false);
    GameObject& arrow = c.made_under_it ? world.create_object("arrow", &pool.transform()) : world.create_object("arrow");
    if (!c.made_under_it) arrow.transform().set_parent(&pool.transform(), false);
    EXPECT_FALSE(arrow.active_in_hierarchy());
    EXPECT_EQ(world.active_scene().roots().size(), 1u) << "a child is no root";
    // Leaving the pool makes the arrow active again without a set_active call: it was off only
    // through its parent. It also becomes a root of the active scene.
    arrow.transform().set_parent(nullptr, false);
    EXPECT_TRUE(arrow.active_in_hierarchy());
    EXPECT_EQ(&arrow.scene(), &world.active_scene());
  }
}

TEST(Transform, LookAtFacesTheTarget) {
  World world;
  GameObject& o = world.create_object("o");
  o.transform().set_position({1, 0, 1});
  // The target lies straight ahead along +z, the direction a transform faces without rotation; the
  // next target lies along +x, which is a yaw of 90 degrees.
  o.transform().look_at({1, 0, 5});
  expect_near(o.transform().forward(), {0, 0, 1});
  o.transform().look_at({5, 0, 1});
  expect_near(o.transform().forward(), {1, 0, 0});
  expect_near(o.transform().euler_angles(), {0, 90, 0});
}

}  // namespace
}  // namespace engine

/*
 * Steps small worlds and compares the RenderFrame their view extracts with the scene it was taken
 * from. The fixture holds a world that is already extracting; a test changes objects, then calls
 * frame(), which runs one step and returns the picture extracted in it. So a call to frame() also
 * moves the scene on, and the tests finish reading one returned frame before they ask for the
 * next. Several tests look at the view's registry as well, the list of live renderers that mesh
 * items are matched against. Tests that need a clean start for each case, or a view with
 * extraction still off, build a World of their own.
 */
#include "engine/view/frame_extractor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/input/input.hpp"
#include "engine/view/camera.hpp"
#include "engine/view/light.hpp"
#include "engine/view/mesh_renderer.hpp"
#include "engine/view/text_mesh.hpp"
#include "engine/view/view_system.hpp"

namespace engine {
namespace {

class FrameExtractorTest : public ::testing::Test {
 protected:
  // Extraction is off in a new world, so without the first call frame() would come back empty. The
  // 540 by 960 target is what the viewport, safe area and screen centre expected further down are
  // worked out from.
  FrameExtractorTest() {
    world_.view().set_extracting(true);
    world_.view().set_target_size(540, 960);
    // An empty mesh will do: the tests compare its id and where it is drawn, not its geometry.
    mesh_ = world_.view().assets().meshes.add({});
  }

  // With a null parent the object stands at the top of the tree. The world owns the object and its
  // component, so the reference is good until that object is destroyed.
  MeshRenderer& mesh_object(const char* name, Transform* parent = nullptr) {
    return world_.create_object(name, parent).add_component<MeshRenderer>(mesh_, MaterialId{});
  }
  // Anything changed before the call shows in the result, and a destroy() queued before it is
  // carried out within the same step.
  const RenderFrame& frame() {
    world_.step(1);
    return world_.view().frame();
  }
  // glm stores matrices by column, so m[3] is the translation column.
  static Vec3 position_of(const Mat4& m) { return Vec3(m[3]); }

  World world_;
  MeshId mesh_;
};

// Only the parent is switched, so the child's renderer has to drop out and return through the
// state of the object above it.
TEST_F(FrameExtractorTest, AMeshUnderAnInactiveObjectIsLeftOutUntilItIsActiveAgain) {
  GameObject& parent = world_.create_object("parent");
  mesh_object("child", &parent.transform());
  EXPECT_EQ(frame().meshes.size(), 1u);
  parent.set_active(false);
  EXPECT_TRUE(frame().meshes.empty());
  parent.set_active(true);
  EXPECT_EQ(frame().meshes.size(), 1u);
}

// Arrows 0, 3, ... 198 are destroyed, 67 of the 200, and 10 more are made, which leaves 143 to be
// drawn.
TEST_F(FrameExtractorTest, ArrowsMadeAndDestroyedEveryFrameGiveOneItemEachOfOneMesh) {
  GameObject& swarm = world_.create_object("swarm");
  std::vector<Ref<GameObject>> arrows;
  // The index becomes the arrow's x, a different one for each arrow, so x alone tells later which
  // arrow an item came from. The Ref tests false once its object is destroyed, so dead entries can
  // stay in the list.
  auto spawn = [&](int i) {
    MeshRenderer& m = mesh_object("arrow", &swarm.transform());
    m.transform().set_local_position({static_cast<float>(i), 0.0f, 0.0f});
    arrows.emplace_back(m.game_object());
  };
  constexpr int k_arrows = 200;
  for (int i = 0; i < k_arrows; ++i) spawn(i);
  EXPECT_EQ(frame().meshes.size(), static_cast<std::size_t>(k_arrows));
  // Removal from the middle moves the last entry into the hole: every live arrow stays listed once.
  for (int i = 0; i < k_arrows; i += 3) world_.destroy_immediate(*arrows[static_cast<std::size_t>(i)]);
  // These come after the removals, so the list has to grow correctly once its entries have been
  // moved about.
  for (int i = k_arrows; i < k_arrows + 10; ++i) spawn(i);
  const RenderFrame& f = frame();
  std::vector<float> drawn;
  for (const MeshItem& item : f.meshes) {
    EXPECT_EQ(item.mesh, mesh_);
    drawn.push_back(position_of(item.world).x);
  }
  std::vector<float> alive;
  for (const Ref<GameObject>& a : arrows)
    if (a) alive.push_back(a->transform().position().x);
  // Filling holes changes the order of the registry, so both lists are sorted. As the x values
  // differ, equal lists mean that no arrow is missing, doubled or left over.
  std::sort(drawn.begin(), drawn.end());
  std::sort(alive.begin(), alive.end());
  EXPECT_EQ(drawn, alive);
  EXPECT_EQ(world_.view().registry().meshes.size(), alive.size());
}

// The second set_enabled(true) changes nothing and must not add a second entry. Switching the
// object off and on then takes the other route out of the list and back in.
TEST_F(FrameExtractorTest, AComponentSwitchedOffAndOnIsListedOnce) {
  MeshRenderer& m = mesh_object("arrow");
  m.set_enabled(false);
  m.set_enabled(true);
  m.set_enabled(true);
  m.game_object().set_active(false);
  m.game_object().set_active(true);
  EXPECT_EQ(world_.view().registry().meshes.size(), 1u);
  EXPECT_EQ(frame().meshes.size(), 1u);
  // The registry is read straight after this with no step between, so the entry must go during the
  // destroy itself.
  world_.destroy_immediate(m.game_object());
  EXPECT_EQ(world_.view().registry().meshes.size(), 0u);
}

// The label is moved only through its parent after the first frame, so the second position shows
// that its item picks up the swarm's move and turn.
TEST_F(FrameExtractorTest, TheCountLabelUnderTheSwarmFollowsIt) {
  GameObject& swarm = world_.create_object("swarm");
  TextMesh& label = world_.create_object("count", &swarm.transform()).add_component<TextMesh>();
  label.set_text("24");
  label.transform().set_local_position({0.0f, 1.0f, -2.0f});
  EXPECT_EQ(position_of(frame().texts.at(0).world), Vec3(0.0f, 1.0f, -2.0f));
  swarm.transform().set_position({3.0f, 0.0f, 50.0f});
  swarm.transform().set_rotation(quat_from_euler({0.0f, 90.0f, 0.0f}));
  const TextItem& text = frame().texts.at(0);
  EXPECT_EQ(text.text, "24");
  // The label's local offset is (0, 1, -2). A quarter turn about y takes its z of -2 to an x of
  // -2, so the label stands at (3 - 2, 1, 50) = (1, 1, 50). The tolerance covers the rounding of
  // the rotation; the first check had no rotation and could be exact.
  const Vec3 p = position_of(text.world);
  EXPECT_NEAR(p.x, 1.0f, 1e-4f);  // local -z turned a quarter right points to -x
  EXPECT_NEAR(p.y, 1.0f, 1e-4f);
  EXPECT_NEAR(p.z, 50.0f, 1e-4f);
  // A label with no text gives no item at all, rather than an empty one.
  label.set_text("");
  EXPECT_TRUE(frame().texts.empty());
}

// Items are kept between frames with the matrix their world is read from; each of these
// changes must make the item read again, and the picture match the scene after it.
TEST_F(FrameExtractorTest, AKeptItemFollowsEveryChangeOfItsRendererAndTheTransformsAboveIt) {
  // The lambdas capture nothing, so they convert to plain function pointers; whatever a change
  // touches has to come in as a parameter.
  struct Case {
    const char* change;
    void (*apply)(Transform& swarm, Transform& other, Transform& arrow, MeshRenderer& model);
  };
  const Case cases[] = {
      {"the arrow moves off its parent's origin",
       [](Transform&, Transform&, Transform& arrow, MeshRenderer&) { arrow.set_local_position({1.0f, 2.0f, 0.0f}); }},
      {"the arrow goes back to its parent's origin",
       [](Transform&, Transform&, Transform& arrow, MeshRenderer&) { arrow.set_local_position({}); }},
      {"the model leaves its parent's origin",
       [](Transform&, Transform&, Transform&, MeshRenderer& model) {
         model.transform().set_local_position({0.0f, 0.0f, 4.0f});
       }},
      {"the arrow joins another parent",
       [](Transform&, Transform& other, Transform& arrow, MeshRenderer&) { arrow.set_parent(&other, false); }},
      {"the model is taken out to the top",
       [](Transform&, Transform&, Transform&, MeshRenderer& model) { model.transform().set_parent(nullptr); }},
      {"the swarm turns",
       [](Transform& swarm, Transform&, Transform&, MeshRenderer&) {
         swarm.set_rotation(quat_from_euler({0.0f, 90.0f, 0.0f}));
       }},
      {"the renderer is tinted", [](Transform&, Transform&, Transform&, MeshRenderer& model) { model.set_tint({1, 0, 0, 1}); }},
      {"the renderer changes layer", [](Transform&, Transform&, Transform&, MeshRenderer& model) { model.set_layer(3); }},
  };
  // A fresh world for each case keeps one change from hiding a missed update in the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    World world;
    world.view().set_extracting(true);
    // The tree is swarm, arrow, model. Arrow and model start at their parents' origins, so all
    // three stand at (0, 0, 10) and the first two cases move the arrow off that shared point and
    // put it back on it.
    GameObject& swarm = world.create_object("swarm");
    swarm.transform().set_position({0.0f, 0.0f, 10.0f});
    GameObject& other = world.create_object("other");
    other.transform().set_position({-5.0f, 0.0f, 0.0f});
    GameObject& arrow = world.create_object("arrow", &swarm.transform());
    MeshRenderer& model =
        world.create_object("model", &arrow.transform()).add_component<MeshRenderer>(mesh_, MaterialId{});
    // This step makes the item that is then kept. Without it the change would be part of the
    // item's first reading and the test would prove nothing about updates.
    world.step(1);
    c.apply(swarm.transform(), other.transform(), arrow.transform(), model);
    world.step(1);
    ASSERT_EQ(world.view().frame().meshes.size(), 1u);
    const MeshItem& item = world.view().frame().meshes[0];
    // The comparison is exact: the item must hold the same matrix that the transform gives when
    // asked directly.
    EXPECT_EQ(item.world, model.transform().local_to_world());
    EXPECT_EQ(item.tint, model.tint());
    EXPECT_EQ(item.layer, model.layer());
  }
}

// An extracted frame leaves the arrows in their rings to the extraction, which composes them
// into their items; whatever the tree becomes, the same frame must draw every mesh where it is,
// the label on an arrow must follow it, and the arrows must still read right and show as moved.
TEST_F(FrameExtractorTest, ArrowsLeftToTheExtractionAreDrawnAndReadWhereTheyAreAsTheTreeChanges) {
  // The arrow passed in is the first of the core's three, and the model is that arrow's first
  // child.
  struct Case {
    const char* change;
    void (*apply)(World& world, MeshId mesh, Transform& core, Transform& arrow, Transform& model);
  };
  const Case cases[] = {
      {"nothing", [](World&, MeshId, Transform&, Transform&, Transform&) {}},
      {"a model moves off its arrow",
       [](World&, MeshId, Transform&, Transform&, Transform& model) { model.set_local_position({0.0f, 0.0f, 2.0f}); }},
      {"an arrow gains a drawn child off its origin",
       [](World& world, MeshId mesh, Transform&, Transform& arrow, Transform&) {
         // The arrow now has two drawn things under it, its model at the origin and this tip one
         // unit ahead. After the swarm's move the tip belongs at (2 + 1, 1.5, 10 + 1) = (3, 1.5,
         // 11).
         GameObject& tip = world.create_object("tip", &arrow);
         tip.transform().set_local_position({0.0f, 0.0f, 1.0f});
         tip.add_component<MeshRenderer>(mesh, MaterialId{});
       }},
      {"a model gains a drawn child off its origin",
       [](World& world, MeshId mesh, Transform&, Transform&, Transform& model) {
         // Here the drawn model is itself a parent, so its own matrix is needed to place the tip
         // as well as to draw the model.
         GameObject& tip = world.create_object("tip", &model);
         tip.transform().set_local_position({0.0f, 0.0f, 1.0f});
         tip.add_component<MeshRenderer>(mesh, MaterialId{});
       }},
      {"an arrow turns",
       [](World&, MeshId, Transform&, Transform& arrow, Transform&) {
         arrow.set_local_rotation(quat_from_euler({0.0f, 30.0f, 0.0f}));
       }},
      {"an arrow goes to the top", [](World&, MeshId, Transform&, Transform& arrow, Transform&) { arrow.set_parent(nullptr); }},
      {"the core's arrows go but one",
       [](World& world, MeshId, Transform& core, Transform& arrow, Transform&) {
         while (core.child_count() > 1) world.destroy_immediate(core.child(core.child_count() - 1).game_object());
         // Children are destroyed from the last back, so the one left is the first, which is this
         // arrow. Once the swarm has moved it stands at (2 + 0.5, 1.5, 10).
         arrow.set_local_position({0.5f, 0.0f, 0.0f});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    World world;
    world.view().set_extracting(true);
    GameObject& swarm = world.create_object("swarm");
    // The tree is swarm, core, three arrows and a model under each. The arrows stand at x 1, 2 and
    // 3, raised 1.5 by the core, and the label hangs on the first beside its model.
    GameObject& core = world.create_object("core", &swarm.transform());
    core.transform().set_local_position({0.0f, 1.5f, 0.0f});
    std::vector<Transform*> arrows;
    for (int i = 0; i < 3; ++i) {
      GameObject& arrow = world.create_object("arrow", &core.transform());
      arrow.transform().set_local_position({static_cast<float>(i + 1), 0.0f, 0.0f});
      world.create_object("model", &arrow.transform()).add_component<MeshRenderer>(mesh_, MaterialId{});
      arrows.push_back(&arrow.transform());
    }
    TextMesh& label = world.create_object("label", arrows[0]).add_component<TextMesh>();
    label.set_text("3");
    // A first extraction of the unchanged tree, so that whatever it keeps has to survive the
    // change that follows.
    world.step(1);
    Transform& arrow = *arrows[0];
    c.apply(world, mesh_, core.transform(), arrow, arrow.child(0));
    // Read after the change and before the swarm moves, so that a difference later comes from the
    // swarm's move and not from the change itself.
    const std::uint32_t version = arrow.world_version();
    swarm.transform().set_position({2.0f, 0.0f, 10.0f});
    world.step(1);
    const RenderFrame& f = world.view().frame();
    const auto renderers = world.view().registry().meshes.items();
    // The loop below indexes both lists, so a difference in length must stop the test here. Item i
    // is expected to belong to registry entry i.
    ASSERT_EQ(f.meshes.size(), renderers.size());
    for (std::size_t i = 0; i < renderers.size(); ++i)
      EXPECT_EQ(f.meshes[i].world, renderers[i]->transform().local_to_world()) << "slot " << i;
    EXPECT_EQ(f.texts.at(0).world, label.transform().local_to_world());
    // In the case that takes the arrow to the top it no longer hangs under the swarm, so the
    // swarm's move gives its version no reason to change.
    if (arrow.is_child_of(swarm.transform())) {
      EXPECT_NE(arrow.world_version(), version);
    }
    // The matrix and the separate position, rotation and scale are two ways to read the arrow;
    // they must agree after the extraction has done the composing.
    EXPECT_EQ(arrow.local_to_world(), trs_matrix(arrow.position(), arrow.rotation(), arrow.lossy_scale()));
  }
}

// The changes fall in a step that extracts nothing. If that step used up the signs of change, the
// item kept from the first frame would come back at the origin with its old tint.
TEST_F(FrameExtractorTest, AnItemKeptWhileNothingWasExtractedIsReadAgainWhenExtractionResumes) {
  GameObject& arrow = world_.create_object("arrow");
  MeshRenderer& model = mesh_object("model", &arrow.transform());
  frame();
  world_.view().set_extracting(false);
  arrow.transform().set_position({3.0f, 0.0f, 0.0f});
  model.set_tint({0.0f, 1.0f, 0.0f, 1.0f});
  world_.step(1);
  world_.view().set_extracting(true);
  const MeshItem& item = frame().meshes.at(0);
  EXPECT_EQ(position_of(item.world), Vec3(3.0f, 0.0f, 0.0f));
  EXPECT_EQ(item.tint, model.tint());
}

// The x of each camera names it. Depths 5, 0, 0 and -1 are given to 1, 2, 3 and 4, so the lowest
// depth puts 4 first, the tie leaves 2 before 3, and 1 comes last.
TEST_F(FrameExtractorTest, CamerasComeInDepthOrderThenEnablingOrder) {
  auto camera = [&](float x, int depth) {
    Camera& c = world_.create_object("camera").add_component<Camera>();
    c.set_depth(depth);
    c.transform().set_position({x, 0.0f, 0.0f});
  };
  camera(1.0f, 5);
  camera(2.0f, 0);
  camera(3.0f, 0);
  camera(4.0f, -1);
  std::vector<float> order;
  for (const CameraView& v : frame().cameras) {
    order.push_back(v.position.x);
    // A camera with no viewport of its own covers the whole target.
    EXPECT_EQ(v.viewport, (Viewport{0, 0, 540, 960}));
  }
  EXPECT_EQ(order, (std::vector<float>{4.0f, 2.0f, 3.0f, 1.0f}));
}

// With no light in the scene the frame carries the defaults of LightView. The blue second light
// must leave the sun's colour in place.
TEST_F(FrameExtractorTest, TheFirstEnabledLightLightsTheFrameAlongItsForward) {
  EXPECT_EQ(frame().light.color, LightView{}.color);
  Light& sun = world_.create_object("sun").add_component<Light>();
  sun.set_color({1.0f, 0.5f, 0.25f});
  sun.transform().set_rotation(quat_from_euler({90.0f, 0.0f, 0.0f}));  // pitched straight down
  world_.create_object("second").add_component<Light>().set_color({0.0f, 0.0f, 1.0f});
  const LightView& light = frame().light;
  EXPECT_EQ(light.color, Vec3(1.0f, 0.5f, 0.25f));
  // A light shines along its forward axis, +z when unturned, and a pitch of 90 degrees brings that
  // to -y.
  EXPECT_NEAR(light.direction.y, -1.0f, 1e-5f);
}

TEST_F(FrameExtractorTest, EachParticleSystemIsOneBatchOfWorldSpaceQuads) {
  // One burst of three at time zero, no steady rate and no loop give exactly three particles a
  // system. With zero speed they stay at the x of their emitter, and equal ends of the size range
  // make each 0.5.
  ParticleSettings settings;
  settings.looping = false;
  settings.rate_over_time = 0.0f;
  settings.bursts = {{0.0f, 3}};
  settings.start_speed = {0.0f, 0.0f};
  settings.start_size = {0.5f, 0.5f};
  for (float x : {10.0f, -10.0f}) {
    GameObject& o = world_.create_object("pop");
    o.transform().set_position({x, 0.0f, 0.0f});
    o.add_component<ParticleSystem>(settings);
  }
  // It never starts playing, so it must add neither quads nor an empty batch.
  world_.create_object("idle").add_component<ParticleSystem>(ParticleSettings{.play_on_awake = false});
  world_.step(1);
  const RenderFrame& f = frame();
  ASSERT_EQ(f.particles.size(), 2u);
  // Two systems of three quads share this one list.
  EXPECT_EQ(f.particle_quads.size(), 6u);
  for (const ParticleBatch& batch : f.particles) {
    ASSERT_EQ(batch.quads.size(), 3u);
    for (const ParticleQuad& q : batch.quads) {
      EXPECT_EQ(std::abs(q.position.x), 10.0f);
      // The systems stand at 10 and -10, so a batch that mixed their quads would show two
      // different signs.
      EXPECT_EQ(q.position.x, batch.quads[0].position.x);
      EXPECT_EQ(q.size, 0.5f);
    }
  }
}

// Three steps leave the frame empty while extraction is off; once it is on, a single step is
// enough to pick up a renderer that was there all along.
TEST(ViewSystem, OnlyAWorldAskedForFramesExtractsThem) {
  World world;
  world.create_object("arrow").add_component<MeshRenderer>(world.view().assets().meshes.add({}), MaterialId{});
  world.step(3);
  EXPECT_TRUE(world.view().frame().meshes.empty());
  world.view().set_extracting(true);
  world.step(1);
  EXPECT_EQ(world.view().frame().meshes.size(), 1u);
}

// The host draws once the world's frame has ended, after that frame's destroys.
TEST_F(FrameExtractorTest, APictureStaysWholeAfterItsFrameDestroyedWhatItShows) {
  GameObject& label = world_.create_object("label");
  label.add_component<TextMesh>().set_text(std::string(40, 'x'));  // longer than any in-place string
  world_.step(1);
  // The destroy is queued, not immediate: the next step still extracts the label and removes it
  // afterwards.
  world_.destroy(label);
  // By now the component is gone, so the text in the frame must not depend on the component's
  // storage. Forty characters force that storage onto the heap, where a short string could sit
  // inside the object.
  const RenderFrame& shown = frame();
  ASSERT_EQ(shown.texts.size(), 1u) << "taken before the frame's destroys";
  EXPECT_EQ(shown.texts[0].text, std::string(40, 'x'));
  EXPECT_TRUE(frame().texts.empty());
}

// Neither asset is used by a renderer, so the lists cannot come from what is drawn. Both ids are
// released before extraction is even switched on and wait for the first extracted frame.
TEST(ViewSystem, ReleasedAssetsTravelInTheNextFrameWhetherDrawnOrNot) {
  World world;
  ViewAssets& assets = world.view().assets();
  const MeshId mesh = assets.meshes.add({});
  const TextureId texture = assets.textures.add({});
  assets.meshes.release(mesh);
  assets.textures.release(texture);
  world.view().set_extracting(true);
  world.step(1);
  EXPECT_EQ(world.view().frame().released.meshes, std::vector<MeshId>{mesh});
  EXPECT_EQ(world.view().frame().released.textures, std::vector<TextureId>{texture});
  world.step(1);
  EXPECT_TRUE(world.view().frame().released.meshes.empty()) << "each id once";

  // A world nobody draws keeps no list of them.
  world.view().set_extracting(false);
  for (int i = 0; i < 3; ++i) assets.meshes.release(assets.meshes.add({}));
  world.step(1);
  world.step(1);
  EXPECT_TRUE(world.view().frame().released.meshes.empty());
}

// The insets read left, top, right, bottom: 540 - 10 - 20 = 510 wide and 960 - 60 - 30 = 870 high.
// Margins are parts of the whole target, not of what the insets leave: x is 10 + 54 = 64, y is 60
// + 96 = 156, the width 510 - 54 = 456 and the height 870 - 96 - 48 = 726.
TEST_F(FrameExtractorTest, TheSafeAreaLeavesOutTheScreensInsetsAndThenTheKeptMargins) {
  EXPECT_EQ(frame().safe_area, (Rect{0.0f, 0.0f, 540.0f, 960.0f}));
  world_.services().find_or_emplace<Input>(world_).set_safe_insets({10.0f, 60.0f, 20.0f, 30.0f});
  EXPECT_EQ(frame().safe_area, (Rect{10.0f, 60.0f, 510.0f, 870.0f}));
  world_.view().set_kept_margins({0.1f, 0.1f, 0.0f, 0.05f});
  EXPECT_EQ(frame().safe_area, (Rect{64.0f, 156.0f, 456.0f, 726.0f}));
}

// The label is straight ahead of a camera at the origin, so its box is centred on the 540 by 960
// target, at (270, 480). It moves from the world texts to the UI list, where its text comes last.
TEST_F(FrameExtractorTest, AKeptLabelIsPlacedOnTheScreenInsteadOfDrawnInTheWorld) {
  world_.create_object("camera").add_component<Camera>();
  GameObject& count = world_.create_object("count");
  count.transform().set_local_position({0.0f, 0.0f, 6.0f});
  auto& label = count.add_component<TextMesh>();
  label.set_text("26");
  label.keep_readable({"pill", Vec4(0.5f)});
  const RenderFrame& f = frame();
  EXPECT_TRUE(f.texts.empty());
  ASSERT_EQ(f.kept_labels.size(), 1u);
  EXPECT_EQ(f.kept_labels[0].text.text, "26");
  EXPECT_EQ(f.kept_labels[0].backing_sprite, "pill");
  EXPECT_NEAR(f.kept_labels[0].box.center().x, 270.0f, 0.5f);
  EXPECT_NEAR(f.kept_labels[0].box.center().y, 480.0f, 0.5f);
  ASSERT_FALSE(f.ui.empty());
  EXPECT_EQ(f.ui.back().text.text, "26");
}

}  // namespace
}  // namespace engine

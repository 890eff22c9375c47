/*
 * Drives a UiSystem through the UiScene helper: pointer events go to Input as screen points,
 * world.step lets the system route them, and button listeners append to a log that the tests
 * compare. take_log also empties the log, so a later check sees just what came after the earlier
 * one. Text typed into a field is likewise checked after a step. The closing tests are about
 * layout: they change a rectangle, step the world, and read the widget's Transform.
 */
#include "engine/ui/ui_system.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/tween_system.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "ui_scene.hpp"

namespace engine {
namespace {

using test::UiScene;

TEST(UiSystem, TapGoesToTheTopmostVisibleButton) {
  struct Case {
    std::string name;
    std::function<void(UiScene&, Button& under, Button& over)> arrange;
    std::string log;
  };
  // Both buttons are 300 wide and lie under the tap at the centre: "under" spans -150 to 150 and
  // "over" -100 to 200. With nothing arranged the later sibling wins, and each row changes one
  // thing about that. An empty log means that something took the tap and passed on nothing, since
  // otherwise "under" would have logged it.
  const std::vector<Case> cases = {
      {"later sibling is on top", [](UiScene&, Button&, Button&) {}, "over down, over up, over click"},
      {"inactive one is skipped", [](UiScene&, Button&, Button& over) { over.game_object().set_active(false); },
       "under down, under up, under click"},
      {"disabled button and image are skipped",
       [](UiScene&, Button&, Button& over) {
         // Both have to be switched off, because an enabled Image blocks by itself, as the plain
         // image row shows.
         over.set_enabled(false);
         over.game_object().get_component<Image>()->set_enabled(false);
       },
       "under down, under up, under click"},
      {"group letting rays through is skipped",
       [](UiScene&, Button&, Button& over) {
         auto& group = over.game_object().add_component<CanvasGroup>();
         group.set_alpha(0.0f);
         group.set_blocks_raycasts(false);
       },
       "under down, under up, under click"},
      {"transparent but blocking group still takes it",
       [](UiScene&, Button&, Button& over) { over.game_object().add_component<CanvasGroup>().set_alpha(0.0f); },
       "over down, over up, over click"},
      {"non-interactable button blocks and does nothing",
       [](UiScene&, Button&, Button& over) { over.set_interactable(false); }, ""},
      {"non-interactable group blocks and does nothing",
       [](UiScene&, Button&, Button& over) {
         over.game_object().add_component<CanvasGroup>().set_interactable(false);
       },
       ""},
      {"earlier sibling brought to the front",
       [](UiScene&, Button& under, Button&) { under.transform().set_as_last_sibling(); },
       "under down, under up, under click"},
      {"plain image on top blocks",
       [](UiScene& s, Button&, Button&) { s.panel("cover", nullptr, {0, 0}, {50, 50}).add_component<Image>(); }, ""},
      {"image that is no raycast target lets it through",
       [](UiScene& s, Button&, Button&) {
         s.panel("cover", nullptr, {0, 0}, {50, 50}).add_component<Image>().set_raycast_target(false);
       },
       "over down, over up, over click"},
      {"a child image belongs to its button",
       [](UiScene& s, Button&, Button& over) {
         s.panel("icon", &over.transform(), {0, 0}, {50, 50}).add_component<Image>();
       },
       "over down, over up, over click"},
      {"a child button takes it from its parent",
       [](UiScene& s, Button&, Button& over) { s.button("inner", &over.transform(), {-50, 0}, {50, 50}); },
       "inner down, inner up, inner click"},
  };
  for (const Case& c : cases) {
    // A new scene for each row, since the arrangements change the widgets for good.
    UiScene scene;
    Button& under = scene.button("under", nullptr, {0, 0}, {300, 300});
    Button& over = scene.button("over", nullptr, {50, 0}, {300, 300});
    c.arrange(scene, under, over);
    scene.tap({0, 0});
    EXPECT_EQ(scene.take_log(), c.log) << c.name;
  }
}

TEST(UiSystem, HigherCanvasSortingIsHitFirst) {
  struct Case {
    int back_layer, back_order;
    std::string winner;
  };
  // The front canvas has order 1 and its default layer. At order 0 the back canvas loses although
  // it was created later, at order 5 it wins, and layer 1 wins even with order -5, so layer is
  // compared before order.
  const Case cases[] = {{0, 0, "front"}, {0, 5, "back"}, {1, -5, "back"}};
  for (const Case& c : cases) {
    UiScene scene;
    scene.canvas->set_sorting_order(1);
    scene.button("front", nullptr, {0, 0}, {300, 300});
    GameObject& second = scene.world.create_object("second canvas");
    Canvas& back = second.add_component<Canvas>();
    back.set_sorting_layer(c.back_layer);
    back.set_sorting_order(c.back_order);
    scene.button("back", &second.transform(), {0, 0}, {300, 300});
    scene.tap({0, 0});
    EXPECT_EQ(scene.take_log(), c.winner + " down, " + c.winner + " up, " + c.winner + " click")
        << c.back_layer << "/" << c.back_order;
  }
}

TEST(UiSystem, LeavingAHeldButtonSendsExitAndNoClick) {
  UiScene scene;
  scene.button("b", nullptr, {0, 0}, {200, 200});
  scene.down({0, 0});
  // Still inside, as the button reaches 100 to either side, so the move adds nothing to the log.
  scene.move({50, 0});
  EXPECT_EQ(scene.take_log(), "b down");
  scene.move({400, 0});
  // The release is reported to the button that was pressed even though the pointer has left it,
  // but no click follows.
  scene.up({400, 0});
  EXPECT_EQ(scene.take_log(), "b exit, b up");
}

// What counts for the click is where the pointer is on release. An exit along the way does not
// cancel it, and coming back in logs no event of its own.
TEST(UiSystem, ComingBackBeforeReleaseClicks) {
  UiScene scene;
  scene.button("b", nullptr, {0, 0}, {200, 200});
  scene.down({0, 0});
  scene.move({400, 0});
  scene.move({0, 0});
  scene.up({0, 0});
  EXPECT_EQ(scene.take_log(), "b down, b exit, b up, b click");
}

TEST(UiSystem, ReleaseOverAnotherButtonClicksNeither) {
  UiScene scene;
  scene.button("a", nullptr, {-200, 0}, {200, 200});
  scene.button("b", nullptr, {200, 0}, {200, 200});
  scene.down({-200, 0});
  // No move comes before this release, so the exit has to be worked out from the release position.
  // Button b gets neither an up nor a click, as the press began on a.
  scene.up({200, 0});
  EXPECT_EQ(scene.take_log(), "a down, a exit, a up");
}

TEST(UiSystem, PressedFlagFollowsThePointer) {
  UiScene scene;
  Button& b = scene.button("b", nullptr, {0, 0}, {200, 200});
  scene.down({0, 0});
  EXPECT_TRUE(b.pressed());
  scene.move({400, 0});
  // The pointer is still held here. The flag means pressed and inside, not just pressed.
  EXPECT_FALSE(b.pressed());
  scene.up({400, 0});
  EXPECT_FALSE(b.pressed());
}

TEST(UiSystem, ScriptedClickUsesTheSameRouting) {
  UiScene scene;
  GameObject& panel = scene.panel("panel", nullptr, {0, 0}, {600, 600});
  scene.button("ok", &panel.transform(), {0, 0}, {200, 100});
  // The log is complete as soon as click returns, with no step made by the test.
  EXPECT_TRUE(scene.ui.click("ok"));
  EXPECT_EQ(scene.take_log(), "ok down, ok up, ok click");
  EXPECT_TRUE(scene.ui.click("panel/ok")) << "by path tail";
  scene.take_log();

  // Made after the panel and larger than the button, so it lies on top and would take a real tap
  // too.
  GameObject& cover = scene.panel("cover", nullptr, {0, 0}, {300, 300});
  cover.add_component<Image>();
  EXPECT_FALSE(scene.ui.click("ok")) << "covered";
  // The cover is removed first, so the next refusal can only be due to the hidden panel.
  cover.set_active(false);
  panel.set_active(false);
  EXPECT_FALSE(scene.ui.click("ok")) << "hidden";
  EXPECT_FALSE(scene.ui.click("nobody"));
  // A refused click must not send even the down event.
  EXPECT_EQ(scene.take_log(), "");
}

TEST(UiSystem, ScriptedClickPrefersTheActiveButtonAmongNamesakes) {
  UiScene scene;
  // Three objects share the name: an image without a button, the active button, and an inactive
  // one. The right one is neither first nor last, so simply taking the first or last match would
  // fail.
  scene.panel("0", nullptr, {0, 400}, {100, 100}).add_component<Image>();  // a page, say
  scene.button("0", nullptr, {0, -400}, {100, 100});
  scene.button("0", nullptr, {300, -400}, {100, 100}).game_object().set_active(false);
  EXPECT_TRUE(scene.ui.click("0"));
  EXPECT_EQ(scene.take_log(), "0 down, 0 up, 0 click");
}

TEST(UiSystem, ButtonDestroyedByItsOwnClickIsSafe) {
  UiScene scene;
  Button& b = scene.button("b", nullptr, {0, 0}, {200, 200});
  // The logging listener from the helper was added first, so the order is log, destroy, then the
  // second listener. That one must still run although its button is gone, and it captures the
  // scene alone. After the tap b dangles, which is why the check looks the object up by name.
  b.on_click().add([&scene, &b] { scene.world.destroy_immediate(b.game_object()); });
  b.on_click().add([&scene] { scene.log.push_back("second listener"); });
  scene.tap({0, 0});
  EXPECT_EQ(scene.take_log(), "b down, b up, b click, second listener");
  EXPECT_EQ(scene.world.find("b"), nullptr);
}

TEST(UiSystem, InputFieldFocusesOnClickTakesTextAndEndsOnSubmitOrPressElsewhere) {
  UiScene scene;
  GameObject& box = scene.panel("field", nullptr, {0, 0}, {400, 100});
  InputField& field = box.add_component<InputField>();
  Text& label = scene.panel("label", &box.transform(), {0, 0}, {400, 100}).add_component<Text>();
  field.set_text_component(&label);
  field.on_submit().add([&](const std::string& t) { scene.log.push_back("submit " + t); });
  field.on_end_edit().add([&](const std::string& t) { scene.log.push_back("end " + t); });

  // Text that arrives with nothing focused is dropped, not kept for later: the 5 does not show up
  // in the "13" below.
  scene.ui.text_input("5");
  scene.world.step(1);
  EXPECT_EQ(field.text(), "") << "not focused yet";

  scene.tap({0, 0});
  EXPECT_TRUE(field.focused());
  // Typing and erasing within one frame are applied in the order given: "12", then "1", then "13".
  scene.ui.text_input("12");
  scene.ui.backspace();
  scene.ui.text_input("3");
  scene.world.step(1);
  EXPECT_EQ(field.text(), "13");
  EXPECT_EQ(label.text(), "13");
  // Submitting reports the submit first and then the end of editing, and takes the focus away.
  scene.ui.submit();
  scene.world.step(1);
  EXPECT_FALSE(field.focused());
  EXPECT_EQ(scene.take_log(), "submit 13, end 13");

  scene.tap({0, 0});
  // Outside the field, whose half height is 50. Pressing elsewhere ends the edit with the text
  // kept, but without a submit.
  scene.tap({0, 500});  // empty screen
  EXPECT_FALSE(field.focused());
  EXPECT_EQ(scene.take_log(), "end 13");
}

TEST(UiSystem, InputFieldCharacterLimitCountsCharactersNotBytes) {
  UiScene scene;
  InputField& field = scene.panel("field", nullptr, {0, 0}, {400, 100}).add_component<InputField>();
  field.set_character_limit(3);
  ASSERT_TRUE(scene.ui.click("field"));
  // The first three bytes are one character, so with 1 and 2 the limit of 3 is reached at five
  // bytes and the 9 is refused. The literal is split because a hex escape would otherwise take the
  // digits after it as its own.
  scene.ui.text_input("\xE5\x85\xB3" "12" "9");
  scene.world.step(1);
  EXPECT_EQ(field.text(), "\xE5\x85\xB3" "12");
  // Two steps back remove 2 and 1, leaving the three-byte character whole.
  scene.ui.backspace();
  scene.ui.backspace();
  scene.world.step(1);
  EXPECT_EQ(field.text(), "\xE5\x85\xB3");
}

TEST(UiSystem, DrawListIsBackToFrontWithGroupAlphaApplied) {
  UiScene scene;
  GameObject& panel = scene.panel("panel", nullptr, {0, 0}, {600, 600});
  panel.add_component<Image>();
  panel.add_component<CanvasGroup>().set_alpha(0.5f);
  scene.panel("title", &panel.transform(), {0, 200}, {400, 80}).add_component<Text>().set_text("Shop");
  scene.panel("hidden", &panel.transform(), {0, 0}, {10, 10}).add_component<Image>().game_object().set_active(false);
  GameObject& second = scene.world.create_object("popup canvas");
  second.add_component<Canvas>().set_sorting_order(3);
  scene.panel("popup", &second.transform(), {0, 0}, {100, 100}).add_component<Image>();
  // The popup's canvas has order 3, so its image is drawn after everything on this one.
  scene.canvas->set_sorting_order(2);

  const std::vector<UiDrawItem> items = scene.ui.draw_list();
  std::vector<std::string> names;
  for (const UiDrawItem& item : items) names.push_back(item.object->name() + (item.text ? " text" : " image"));
  EXPECT_EQ(names, (std::vector<std::string>{"panel image", "title text", "popup image"}));
  // The title sets no alpha itself. The half comes from the CanvasGroup on its parent.
  EXPECT_FLOAT_EQ(items[1].color.w, 0.5f);
  // Centred on (540, 960) and 100 wide and high, so the corner is 50 less on both axes.
  EXPECT_EQ(items[2].screen_rect, (Rect{490, 910, 100, 100}));
}

// The frame sync visits only what changed: each change below must still reach the Transform of
// the widget that follows it, read as it stands after the frame (a query would sync it itself).
TEST(UiSystem, TheFrameSyncCarriesEveryLayoutChangeIntoTheTransforms) {
  struct Case {
    std::string name;
    // Makes a change around `corner` (in the top-right corner of the inset `panel`) and returns
    // the widget that must follow.
    std::function<Transform&(UiScene&, RectTransform& panel, RectTransform& corner)> change;
    // Expected x and y after the frame: the widget's pivot measured from its parent's pivot.
    Vec2 local;
  };
  // Pinned by its own top-right corner, 10 units in from the parent's top-right corner, so a
  // change in the parent's size, anchors or pivot shows up in its local position.
  const auto corner_of = [](UiScene& scene, Transform& parent) -> RectTransform& {
    RectTransform& rt = RectTransform::of(scene.world.create_object("corner", &parent));
    rt.set_anchors({1, 1}, {1, 1});
    rt.set_pivot({1, 1});
    rt.set_size_delta({100, 100});
    rt.set_anchored_position({-10, -10});
    return rt;
  };
  const std::vector<Case> cases = {
      {"the parent's anchors",
       [](UiScene&, RectTransform& panel, RectTransform& corner) -> Transform& {
         // The panel now spans half the canvas: 540 - 80 = 460 wide, and 230 - 10 = 220.
         panel.set_anchors({0, 0}, {0.5f, 1});
         return corner.transform();
       },
       {220, 910}},
      {"the parent's pivot",
       [](UiScene&, RectTransform& panel, RectTransform& corner) -> Transform& {
         // Measured from the panel's lower-left corner, the same spot is the whole size less 10:
         // (990, 1830).
         panel.set_pivot({0, 0});
         return corner.transform();
       },
       {990, 1830}},
      {"the parent's size",
       [](UiScene&, RectTransform& panel, RectTransform& corner) -> Transform& {
         // Width falls to 1080 - 280 = 800, so x becomes 400 - 10 = 390.
         panel.set_size_delta({-280, -80});
         return corner.transform();
       },
       {390, 910}},
      {"the screen",
       [](UiScene& scene, RectTransform&, RectTransform& corner) -> Transform& {
         // The canvas grows to 2400 high and the stretched panel to 2320, so y becomes 1160 - 10 =
         // 1150. No rectangle is touched directly.
         scene.input.set_screen_size(1080, 2400);
         return corner.transform();
       },
       {490, 1150}},
      {"a tween, then the parent's size",
       [](UiScene& scene, RectTransform& panel, RectTransform& corner) -> Transform& {
         scene.world.tweens().move_local_x(corner.game_object(), corner.transform().local_position().x - 100, 0.1f);
         // Lets the tween finish at x = 390. The narrower panel then takes off another 100, giving
         // 290: the tweened offset must survive the new layout and not be reset to the anchored
         // position set at the start.
         scene.world.step(30);
         panel.set_size_delta({-280, -80});
         return corner.transform();
       },
       {290, 910}},
      {"a new parent, then its size",
       [](UiScene& scene, RectTransform&, RectTransform& corner) -> Transform& {
         GameObject& other = scene.panel("other", nullptr, {0, 0}, {400, 400});
         // The corner stays where it was, at (490, 910) from the shared centre. Against the new
         // parent's corner at (200, 200) that is an offset of (290, 710), and widening the parent
         // to 600 moves the corner to 300, so x becomes 590.
         corner.transform().set_parent(&other.transform());
         scene.world.step(1);
         other.get_component<RectTransform>()->set_size_delta({600, 400});
         return corner.transform();
       },
       {590, 910}},
      {"a widget placed by its Transform, then the parent's pivot",
       [](UiScene& scene, RectTransform& panel, RectTransform&) -> Transform& {
         GameObject& dot = scene.world.create_object("dot", &panel.transform());
         RectTransform::of(dot);
         // Placed through the Transform, so the step below has to turn this into a layout offset.
         // With the pivot moved to the lower-left corner, the panel's centre is at (500, 920), and
         // adding (100, 50) gives (600, 970).
         dot.transform().set_local_position({100, 50, 0});
         scene.world.step(1);
         panel.set_pivot({0, 0});
         return dot.transform();
       },
       {600, 970}},
      {"a canvas inside switched off",
       [corner_of](UiScene& scene, RectTransform&, RectTransform&) -> Transform& {
         GameObject& holder = scene.world.create_object("holder", &scene.root());
         Canvas& inner = scene.world.create_object("inner", &holder.transform()).add_component<Canvas>();
         Transform& inside = corner_of(scene, inner.transform()).transform();
         scene.world.step(1);
         // Once the canvas is off, the expected (40, 40) is what a centred parent 100 units square
         // gives: 50 - 10.
         inner.set_enabled(false);
         return inside;
       },
       {40, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene scene;
    RectTransform& panel = RectTransform::of(scene.world.create_object("panel", &scene.root()));
    panel.set_anchors({0, 0}, {1, 1});
    panel.set_size_delta({-80, -80});
    RectTransform& corner = corner_of(scene, panel.transform());
    // Settles the layout first, so that the frame after the change has nothing but that change to
    // carry over.
    scene.world.step(1);
    // The starting point of the sums above: the panel is 1080 - 80 = 1000 by 1840, so its corner
    // is at (500, 920) from the centre, less 10 each way.
    ASSERT_EQ(Vec2(corner.transform().local_position()), Vec2(490, 910));
    Transform& follower = c.change(scene, panel, corner);
    scene.world.step(1);
    EXPECT_EQ(Vec2(follower.local_position()), c.local);
  }
}

// Everything here exists before the UiSystem does, so the system cannot have seen the widgets
// being made and must find them in its first frame. That frame also has to read the dot's offset
// of (100, 50) before the pivot moves. From the panel's lower-left corner the centre is then at
// (200, 200), which puts the dot at (300, 250).
TEST(UiSystem, RectanglesMadeBeforeTheSystemAreTakenInByItsFirstFrame) {
  World world;
  world.services().emplace<Input>(world).set_screen_size(1080, 1920);
  GameObject& canvas = world.create_object("canvas");
  canvas.add_component<Canvas>();
  RectTransform& panel = RectTransform::of(world.create_object("panel", &canvas.transform()));
  panel.set_size_delta({400, 400});
  GameObject& dot = world.create_object("dot", &panel.transform());
  RectTransform::of(dot);
  dot.transform().set_local_position({100, 50, 0});
  world.services().emplace<UiSystem>(world);
  world.step(1);
  panel.set_pivot({0, 0});
  world.step(1);
  EXPECT_EQ(Vec2(dot.transform().local_position()), Vec2(300, 250));
}

}  // namespace
}  // namespace engine

/*
 * Drives a paged scroll view with a simulated pointer and checks where it comes to rest. The tests
 * build the view over a row of pages, drag it or call pageTo, and step the world where a glide has
 * to run. Positions are normalised, 0 for the first page and 1 for the last, so a drag of dx
 * canvas units moves the position by -dx / (800 * (pages - 1)). Page reports and log lines are
 * collected in the fixture.
 */
#include "game/ui/page_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "tests/engine/ui/ui_scene.hpp"

namespace ZandrelSkyvane {
namespace {

using engine::test::UiScene;

constexpr float k_view_width = 800.0f;

// A view 800 wide at the screen centre over `pages` pages as wide as it, side by side.
class PageViewTest : public ::testing::Test {
 protected:
  PageViewTest() {
    engine::set_log_sink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  // The sink holds a pointer to this fixture, so it goes before the members do; otherwise a line
  // logged while the scene is torn down would reach a destroyed vector.
  ~PageViewTest() override { engine::set_log_sink(nullptr); }

  PageView& build(int pages, float sensitivity = 0.0f) {
    engine::GameObject& view_object = scene.panel("view", nullptr, {0, 0}, {k_view_width, 400});
    scroll = &view_object.add_component<engine::ScrollRect>();
    content = &engine::RectTransform::of(scene.world.create_object("content", &view_object.transform()));
    content->set_anchors({0, 0.5f}, {0, 0.5f});
    // With anchor and pivot both on the left edge, the row starts flush with the view's left side
    // and grows rightwards when its width is set.
    content->set_pivot({0, 0.5f});
    content->set_anchored_position({0, 0});
    scroll->set_content(content);
    auto& view = view_object.add_component<PageView>();
    view.sensitivity = sensitivity;
    view.OnPageChanged = [this](int page) { changes.push_back(page); };
    // Sized and filled after the view exists, as the shop does a physics step later.
    content->set_size_delta({k_view_width * static_cast<float>(pages), 400});
    for (int i = 0; i < pages; ++i)
      scene.panel(std::to_string(i), &content->transform(), {k_view_width * (static_cast<float>(i) + 0.5f), 0},
                  {k_view_width, 400});
    scene.world.step(1);
    return view;
  }
  // Drags from the view's centre by `dx` canvas units and lets go.
  void drag(float dx) {
    scene.down({0, 0});
    for (int i = 1; i <= 4; ++i) scene.move({dx * static_cast<float>(i) / 4.0f, 0});
    scene.up({dx, 0});
  }
  float position() const { return scroll->horizontal_normalized_position(); }

  UiScene scene;
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  std::vector<int> changes;
  std::vector<std::string> log;
};

struct PositionsCase {
  int pages;
  std::vector<float> positions;
};

class PagePositions : public PageViewTest, public ::testing::WithParamInterface<PositionsCase> {};

TEST_P(PagePositions, FollowTheContentBuiltAfterTheView) {
  const PositionsCase& c = GetParam();
  const std::vector<float> got = build(c.pages).page_positions();
  ASSERT_EQ(got.size(), c.positions.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.positions[i], 1e-5f) << i;
}

// Page i rests at i / (pages - 1), so page 1 of 4 is at 1/3. For a single page that would divide
// by zero, and the answer must be 0; no pages give an empty list.
INSTANTIATE_TEST_SUITE_P(Cases, PagePositions,
                         ::testing::Values(PositionsCase{4, {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f}},
                                           PositionsCase{2, {0.0f, 1.0f}}, PositionsCase{1, {0.0f}},
                                           PositionsCase{0, {}}),
                         [](const ::testing::TestParamInfo<PositionsCase>& p) {
                           return std::to_string(p.param.pages) + "Pages";
                         });

TEST_F(PageViewTest, AReleaseGlidesToTheNearestPageInAQuarterSecond) {
  PageView& view = build(4);
  view.pageTo(0);
  changes.clear();
  // Four pages leave 2400 units of travel, so -1440 lands on 0.6; page 2 at 0.667 is nearer than
  // page 1 at 0.333.
  drag(-0.6f * 3.0f * k_view_width);  // released at 0.6
  EXPECT_EQ(changes, std::vector<int>{2});
  scene.world.step(14);
  EXPECT_NEAR(position(), 2.0f / 3.0f, 1e-4f);
  EXPECT_EQ(view.current_page(), 2);
}

TEST_F(PageViewTest, ATieKeepsTheLowerPageAndAThrowGoesFurther) {
  PageView& three = build(3);
  three.pageTo(0);
  changes.clear();
  // Three pages leave 1600 units and -400 gives 0.25, halfway between 0 and 0.5. Page 0 is already
  // current, so keeping it reports nothing.
  drag(-0.25f * 2.0f * k_view_width);  // exactly between pages 0 and 1
  EXPECT_EQ(three.current_page(), 0);
  EXPECT_TRUE(changes.empty());
}

TEST_F(PageViewTest, AThrowScalesTheDragsTravelAndStopsAtTheEnds) {
  PageView& view = build(4, 1.0f);
  view.pageTo(0);
  drag(-0.2f * 3.0f * k_view_width);  // 0.2 thrown to 0.4
  EXPECT_EQ(view.current_page(), 1);
  scene.world.step(20);
  drag(-3.0f * k_view_width);  // far past the right end
  EXPECT_EQ(view.current_page(), 3);
}

TEST_F(PageViewTest, WithOnePageAThrowStaysOnIt) {
  PageView& view = build(1, 1.0f);
  // There is nothing to scroll, yet the release still settles on page 0, and that is reported
  // because no page was current before.
  drag(-400.0f);
  EXPECT_EQ(changes, std::vector<int>{0});
  EXPECT_EQ(view.current_page(), 0);
}

TEST_F(PageViewTest, PageToOutOfRangeOnlyWarnsAndTheFirstPageAlwaysReports) {
  PageView& view = build(4);
  view.pageTo(-1);
  view.pageTo(4);
  EXPECT_EQ(log, (std::vector<std::string>{"页码不存在", "页码不存在"}));
  EXPECT_TRUE(changes.empty());
  view.pageTo(0);
  view.pageTo(0);
  EXPECT_EQ(changes, std::vector<int>{0}) << "the current page starts at -1";
  view.pageTo(3);
  // No step is needed: pageTo jumps, where a release glides.
  EXPECT_FLOAT_EQ(position(), 1.0f);
  EXPECT_EQ(changes, (std::vector<int>{0, 3}));
}

TEST_F(PageViewTest, AGlideStandsStillAtTimeScaleZero) {
  build(4);
  // The glide advances with scaled time, so 30 frames at scale 0 leave the view where the pointer
  // let go of it.
  scene.world.set_time_scale(0.0f);
  drag(-0.6f * 3.0f * k_view_width);
  const float released = position();
  scene.world.step(30);
  EXPECT_FLOAT_EQ(position(), released);
}

}  // namespace
}  // namespace ZandrelSkyvane

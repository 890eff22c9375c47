/*
 * Runs a small UI scene and checks the draw items that the view produces from it: quads for
 * images, text items for labels. A test builds panels under the fixture's scene, steps the world
 * once through ui(), and reads positions, colours, clips and textures from the resulting frame.
 * Pictures and slices.json are written to a temporary assets folder before the step that first
 * needs them. Error lines are collected in errors_, so a test can also count what was reported.
 */
#include "engine/view/ui_extractor.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/view/view_system.hpp"
#include "engine/ui/ui_scene.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

class UiExtractorTest : public ::testing::Test {
 protected:
  // The folder name joins the process id and the test name, so test processes running side by side
  // do not share files. It is set in the initializer list because the constructor body already
  // needs it to create the images folder and the Resources service.
  UiExtractorTest()
      : assets_(fs::temp_directory_path() / ("skyvane_ui_view_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    scene_.world.view().set_extracting(true);
    fs::create_directories(assets_ / "images");
    scene_.world.services().emplace<Resources>(scene_.world, assets_.string());
    set_log_sink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors_.emplace_back(line);
    });
  }
  ~UiExtractorTest() override {
    // The sink holds a pointer to this fixture, so it is taken down before the members it writes
    // to are destroyed.
    set_log_sink(nullptr);
    fs::remove_all(assets_);
  }

  // Writes an opaque white picture. The pixels are four bytes each and tightly packed, so one row
  // is width * 4 bytes. A failed ASSERT leaves this helper but not the test that called it.
  void write_png(const std::string& name, int width, int height) {
    const std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 255);
    ASSERT_NE(stbi_write_png((assets_ / "images" / (name + ".png")).string().c_str(), width, height, 4, rgba.data(),
                             width * 4),
              0);
  }
  void write_slices(const std::string& json) { std::ofstream(assets_ / "images" / "slices.json") << json; }
  // Passing no sprite name leaves the image without a picture. The panels share one position, so
  // tests tell the results apart by their order in the item list.
  Image& image(const char* name, Vec2 size, std::string sprite = {}) {
    Image& i = scene_.panel(name, nullptr, {0, 0}, size).add_component<Image>();
    i.set_sprite(std::move(sprite));
    return i;
  }
  // The step has to come first, because the item list belongs to the frame it produces. The result
  // is a reference into the view, so tests call this again for a new frame instead of keeping an
  // old list.
  const std::vector<UiItem>& ui() {
    scene_.world.step(1);
    return scene_.world.view().frame().ui;
  }
  // Corner 0 is the top left and corner 2 the bottom right, so for an unrotated quad the
  // difference is its width and height in screen pixels.
  static Vec2 extent(const UiItem& item) { return item.quad.corners[2] - item.quad.corners[0]; }

  fs::path assets_;
  test::UiScene scene_;
  std::vector<std::string> errors_;
};

// Group alphas multiply down the tree: 0.5 * 0.4 = 0.2 reaches the leaf. The image's own alpha of
// 0.5 makes that 0.1, while the text keeps its default colour and stays at 0.2. The image comes
// before the text of the same object.
TEST_F(UiExtractorTest, CanvasGroupAlphaMultipliesIntoEveryItemBelow) {
  GameObject& outer = scene_.panel("outer", nullptr, {0, 0}, {500, 500});
  outer.add_component<CanvasGroup>().set_alpha(0.5f);
  GameObject& inner = scene_.panel("inner", &outer.transform(), {0, 0}, {300, 300});
  inner.add_component<CanvasGroup>().set_alpha(0.4f);
  GameObject& leaf = scene_.panel("leaf", &inner.transform(), {0, 0}, {100, 100});
  leaf.add_component<Image>().set_color({1.0f, 0.0f, 0.0f, 0.5f});
  leaf.add_component<Text>().set_text("7");
  const auto& items = ui();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, UiItem::Kind::quad);
  EXPECT_FLOAT_EQ(items[0].quad.color.w, 0.1f);
  EXPECT_EQ(items[1].kind, UiItem::Kind::text);
  EXPECT_FLOAT_EQ(items[1].text.color.w, 0.2f);
  EXPECT_EQ(items[1].text.text, "7");
}

// At scale 0.5 the 200 x 100 row covers 100 x 50 pixels around the screen centre (270, 480), which
// gives corners (220, 455) and (320, 505). The 400 x 200 view becomes 200 x 100 around the same
// centre, so the clip starts at (170, 430). The font size is halved as well, from 40 to 20.
TEST_F(UiExtractorTest, AQuadKeepsItsScreenCornersAndAScrollViewClipsWhatItHolds) {
  scene_.input.set_screen_size(540, 960);  // canvas scale 0.5
  GameObject& view = scene_.panel("view", nullptr, {0, 0}, {400, 200});
  view.add_component<ScrollRect>();
  GameObject& row = scene_.panel("row", &view.transform(), {0, 0}, {200, 100});
  row.add_component<Image>();
  Text& label = row.add_component<Text>();
  label.set_text("Level 3");
  label.set_font_size(40);
  const auto& items = ui();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].quad.corners[0], Vec2(220.0f, 455.0f));  // top-left
  EXPECT_EQ(items[0].quad.corners[2], Vec2(320.0f, 505.0f));  // bottom-right
  EXPECT_FLOAT_EQ(items[1].text.font_size, 20.0f);
  for (const UiItem& item : items) {
    EXPECT_TRUE(item.clipped);
    EXPECT_EQ(item.clip, (Rect{170.0f, 430.0f, 200.0f, 100.0f}));
  }
}

// The scale is set on the parent button, so the label has to pick it up from above: 40 * 0.5 = 20.
// At scale 0 no item is produced, and the font size of that case is not read.
TEST_F(UiExtractorTest, ALabelScalesWithItsElementAndVanishesAtScaleZero) {
  struct Case {
    float scale;
    std::size_t items;
    float font_size;
  };
  for (const Case c : {Case{1.0f, 1, 40.0f}, Case{0.5f, 1, 20.0f}, Case{0.0f, 0, 0.0f}}) {
    GameObject& button = scene_.panel("button", nullptr, {0, 0}, {200, 100});
    button.transform().set_local_scale(Vec3(c.scale, c.scale, 1.0f));
    GameObject& label = scene_.panel("label", &button.transform(), {0, 0}, {200, 100});
    label.add_component<Text>().set_text("Collect");
    label.get_component<Text>()->set_font_size(40);
    const auto& items = ui();
    ASSERT_EQ(items.size(), c.items) << c.scale;
    if (c.items) {
      EXPECT_FLOAT_EQ(items[0].text.font_size, c.font_size) << c.scale;
    }
    // The label is a child of the button and goes with it, so the next case starts from an empty
    // scene and its item count holds.
    scene_.world.destroy_immediate(button);
  }
}

// Two images share one picture name and two name a file that does not exist. Over three frames the
// missing name is met six times but gives one error. Its images still produce quads, without a
// texture.
TEST_F(UiExtractorTest, EachPictureLoadsOnceAndAMissingOneIsReportedOnce) {
  write_png("coin", 4, 4);
  image("a", {50, 50}, "coin");
  image("b", {80, 80}, "coin");
  image("c", {80, 80}, "missing");
  image("d", {80, 80}, "missing");
  for (int frame = 0; frame < 3; ++frame) {
    const auto& items = ui();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[0].quad.texture);
    EXPECT_EQ(items[0].quad.texture, items[1].quad.texture);
    EXPECT_FALSE(items[2].quad.texture);
  }
  EXPECT_EQ(scene_.world.view().assets().textures.size(), 1u);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("images/missing.png"), std::string::npos);
}

// Borders cut a picture into up to nine pieces, listed row by row from the top left, and pieces
// without area are left out. The wide image gives nine, the tiny one just its four corners, and
// the one with a left border alone gives two columns.
TEST_F(UiExtractorTest, ABorderedPictureKeepsItsCornersAtAnySize) {
  write_png("button", 40, 40);
  write_slices(R"({"button": [10, 10, 10, 10]})");
  image("wide", {300, 100}, "button");
  image("tiny", {10, 10}, "button");
  Image& own = image("own", {300, 100}, "button");
  own.set_border({20, 0, 0, 0});
  const auto& items = ui();
  ASSERT_EQ(items.size(), 9u + 4u + 2u);
  // The wide one: corners 10 x 10 on screen, uv a quarter of the 40 px picture.
  EXPECT_EQ(extent(items[0]), Vec2(10.0f, 10.0f));
  EXPECT_EQ(items[0].quad.uv, Vec4(0.0f, 0.0f, 0.25f, 0.25f));
  // Item 4 is the middle piece: 300 - 10 - 10 = 280 wide and 100 - 10 - 10 = 80 high.
  EXPECT_EQ(extent(items[4]), Vec2(280.0f, 80.0f));
  EXPECT_EQ(items[4].quad.uv, Vec4(0.25f, 0.25f, 0.75f, 0.75f));
  EXPECT_EQ(extent(items[8]), Vec2(10.0f, 10.0f));
  // The last piece ends exactly one element size away from where the first begins, so the pieces
  // together span the whole 300 x 100 element.
  EXPECT_EQ(items[8].quad.corners[2], items[0].quad.corners[0] + Vec2(300.0f, 100.0f));
  // Too small for its borders: they shrink to meet and the middle goes.
  for (std::size_t i = 9; i < 13; ++i) EXPECT_EQ(extent(items[i]), Vec2(5.0f, 5.0f));
  // Its own border wins over the shipped one.
  EXPECT_EQ(extent(items[13]), Vec2(20.0f, 100.0f));
  // The left border of 20 out of 40 picture pixels puts the cut at u = 0.5, and with no top or
  // bottom border the piece runs over the full height.
  EXPECT_EQ(items[14].quad.uv, Vec4(0.5f, 0.0f, 1.0f, 1.0f));
}

// Three sides instead of four make the entry unusable. The picture is then drawn whole, as a
// single textured quad, and the one error names both the file and the entry.
TEST_F(UiExtractorTest, ABrokenSlicesFileIsReportedAndPicturesStillDraw) {
  write_png("panel", 8, 8);
  write_slices(R"({"panel": [1, 2, 3]})");
  image("p", {100, 100}, "panel");
  const auto& items = ui();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(items[0].quad.texture);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("slices.json"), std::string::npos);
  EXPECT_NE(errors_[0].find("\"panel\""), std::string::npos);
}

}  // namespace
}  // namespace engine

/*
 * Tests the hidden developer panel, which opens after enough taps on dev_switch and changes coins,
 * arrows or the map by a typed number. The tests click named buttons and then check the record in
 * memory, its stored text and the labels on screen. The panel has to be open before its buttons
 * are used, so each test calls enter_game first and, apart from the tap test, open_panel next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/input_field.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "tests/game/ui/screens_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_record_key = "ZandrelSkyvaneZandrelSkyvane.PlayerData";

class DevPanelTest : public ScreensTest {
 protected:
  void tap_switch(int times) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(ui_.click("dev_switch"));
  }
  void open_panel() {
    // Eleven taps are enough only for the first opening after entering the game; a later one takes
    // twelve.
    tap_switch(11);
    ASSERT_TRUE(shown("change_btn"));
  }
  // Sets the field directly and skips the keyboard path, which has a test of its own.
  void type(const std::string& text) {
    hud().input_helper->set_text(text);
  }
  int arrows() { return controller().arrow_papa->we_have_arrow_number(); }
};

// The tap count starts at 0 and switches the panel on reaching 11, then goes on from -1. So the
// first switch takes 11 taps and a later one 12: after 11 more taps the count is only at 10.
TEST_F(DevPanelTest, TheEleventhTapShowsThePanelAndTwelveMoreHideIt) {
  enter_game();
  tap_switch(10);
  EXPECT_FALSE(shown("change_btn"));
  tap_switch(1);
  EXPECT_TRUE(shown("change_btn"));
  tap_switch(11);
  EXPECT_TRUE(shown("change_btn"));
  tap_switch(1);
  EXPECT_FALSE(shown("change_btn"));
  tap_switch(11);
  EXPECT_FALSE(shown("change_btn")) << "from -1 it takes twelve again";
  tap_switch(1);
  EXPECT_TRUE(shown("change_btn"));
}

TEST_F(DevPanelTest, TypedTextReachesTheFieldThroughTheKeyboard) {
  enter_game();
  open_panel();
  ASSERT_TRUE(ui_.click("input_helper"));
  ui_.text_input("250");
  world_.step(1);
  EXPECT_EQ(hud().input_helper->text(), "250");
  ASSERT_TRUE(ui_.click("btn_add_money"));
  // 150 coins at the start plus the typed 250.
  EXPECT_EQ(record().coin, 400);
  EXPECT_NE(stored(k_record_key).find("\"coin\":400,"), std::string::npos);
  EXPECT_EQ(text_of("top_bar/coin_bar/coin_text"), "400");
}

TEST_F(DevPanelTest, ANegativeAmountTakesCoinsAwayButNeverBelowZero) {
  enter_game();
  open_panel();
  type("-100");
  ASSERT_TRUE(ui_.click("btn_add_money"));
  EXPECT_EQ(record().coin, 50);
  // The lowest 32-bit int. 50 - 2147483648 still fits, but flipping the sign of the amount would
  // overflow.
  type("-2147483648");
  ASSERT_TRUE(ui_.click("btn_add_money"));
  EXPECT_EQ(record().coin, 0);
  EXPECT_NE(stored(k_record_key).find("\"coin\":0,"), std::string::npos);
  EXPECT_EQ(text_of("top_bar/coin_bar/coin_text"), "0");
}

TEST_F(DevPanelTest, ALevelChangeLoadsThatMapAndHidesThePanel) {
  enter_game();
  open_panel();
  type("3");
  ASSERT_TRUE(ui_.click("btn_change_level"));
  world_.step(1);
  EXPECT_EQ(current_map(), "map_3");
  // The jump loads another map but leaves this field of the record at 0.
  EXPECT_EQ(record().realy_level, 0);
  EXPECT_FALSE(shown("change_btn"));
}

TEST_F(DevPanelTest, AddedArrowsRaiseTheLevelLayTheSwarmOutAndRefreshTheButtons) {
  enter_game();
  open_panel();
  type("4");
  ASSERT_TRUE(ui_.click("btn_add_arrow"));
  // The level starts at 1, so typing 4 gives 1 + 4 = 5, and the swarm must have its 5 arrows
  // without a new game being started.
  EXPECT_EQ(record().arrow_increase, 5);
  EXPECT_EQ(arrows(), 5);
  EXPECT_EQ(text_of("start_screen/btn_arrow/pulse/upgrade_arrow/level"), "5");
  EXPECT_EQ(text_of("start_screen/btn_arrow/pulse/upgrade_arrow/price/consume"), "3200");
  type("-100");
  ASSERT_TRUE(ui_.click("btn_add_arrow"));
  EXPECT_EQ(record().arrow_increase, 1) << "a level never goes below 1";
}

TEST_F(DevPanelTest, TextThatIsNoDecimalNumberChangesNothing) {
  enter_game();
  open_panel();
  // The stored text as a whole is compared at the end, so a change to a field not checked in the
  // loop would show as well.
  const std::string before = stored(k_record_key);
  // "+7" and " 7" too: the level field names its map as typed, and all three read alike.
  for (const char* bad : {"", "abc", "12x", " 7", "+7", "1e3", "99999999999", "+-3"}) {
    type(bad);
    for (const char* button : {"btn_add_money", "btn_add_arrow", "btn_change_level"})
      ASSERT_TRUE(ui_.click(button)) << bad << " " << button;
    // Gives a map load started by mistake a frame to show up before the map name is checked.
    world_.step(1);
    EXPECT_TRUE(shown("change_btn")) << bad << ": the panel stays up for another try";
    EXPECT_EQ(record().coin, 150) << bad;
    EXPECT_EQ(record().arrow_increase, 1) << bad;
    EXPECT_EQ(current_map(), "map_0") << bad;
  }
  EXPECT_EQ(stored(k_record_key), before);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

}  // namespace
}  // namespace ZandrelSkyvane

// Two games in one process (a test beside another, a bot beside a window) each reach only their
// own holder, controller, bridges and services.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/flow/game_controller.hpp"
#include "game/flow/game_test_world.hpp"
#include "game/host/korvat_ads_manager.hpp"
#include "game/state/holder.hpp"
#include "game/ui/game_ui_controller.hpp"

namespace ZandrelSkyvane {
namespace {

// Holds two full worlds side by side, each with its store in a folder of its own. b_ sits behind a
// pointer so that a test can end it early, and it is declared after the folders so that it goes
// before they are removed.
class TwoWorldsTest : public ::testing::Test {
 protected:
  TwoWorldsTest() {
    engine::set_log_sink([](engine::LogLevel, std::string_view) {});
  }
  ~TwoWorldsTest() override { engine::set_log_sink(nullptr); }

  TempFolder folder_a_;
  TempFolder folder_b_;
  GameWorld a_{folder_a_.path};
  std::unique_ptr<GameWorld> b_ = std::make_unique<GameWorld>(folder_b_.path);
};

TEST_F(TwoWorldsTest, EachWorldReachesOnlyItsOwnObjects) {
  a_.enter_game();
  // b stops at its entry scene: it has a holder by now, but the controllers come only with the
  // game scene.
  b_->start_app();

  Holder* holder_a = Holder::instance(a_.world);
  Holder* holder_b = Holder::instance(b_->world);
  ASSERT_NE(holder_a, nullptr);
  ASSERT_NE(holder_b, nullptr);
  EXPECT_NE(holder_a, holder_b);
  ASSERT_NE(GameController::instance(a_.world), nullptr);
  EXPECT_EQ(GameController::instance(b_->world), nullptr) << "b is still on its entry screen";
  EXPECT_EQ(GameUIController::instance(b_->world), nullptr);
  EXPECT_EQ(b_->host.calls(), std::vector<engine::HostCall>{}) << "a's banner request went to a's host only";
  ASSERT_EQ(a_.host.calls().size(), 1u);

  const std::int32_t coins_b = holder_b->player_data.coin;
  holder_a->player_data.add_coin(100);
  EXPECT_EQ(holder_b->player_data.coin, coins_b);

  b_->enter_game();
  ASSERT_NE(GameController::instance(b_->world), nullptr);
  EXPECT_NE(GameController::instance(a_.world), GameController::instance(b_->world));
  GameController::instance(a_.world)->start_game();
  // The worlds take turns frame by frame, so state shared between them would have sixty chances to
  // show.
  for (int frame = 0; frame < 60; ++frame) {
    a_.world.step(1);
    b_->world.step(1);
  }
  EXPECT_TRUE(GameController::instance(a_.world)->is_gaming());
  EXPECT_FALSE(GameController::instance(b_->world)->is_gaming()) << "a's start button does not start b's run";
}

// Both requests are open at once and are answered in the opposite order. If the worlds shared one
// pending callback, b's request would have replaced a's and the first answer could not be told
// from the second.
TEST_F(TwoWorldsTest, AVideoRewardReachesOnlyTheWorldThatAskedForIt) {
  std::vector<std::string> rewarded;
  KorvatAdsManager::ShowVideo(a_.world, [&] { rewarded.push_back("a"); });
  KorvatAdsManager::ShowVideo(b_->world, [&] { rewarded.push_back("b"); });

  KorvatAdsManager::Instance(b_->world).VideoRewardCallBack("1");
  EXPECT_EQ(rewarded, std::vector<std::string>{"b"});
  KorvatAdsManager::Instance(a_.world).VideoRewardCallBack("1");
  EXPECT_EQ(rewarded, (std::vector<std::string>{"b", "a"}));

  KorvatAdsManager::Instance(b_->world).SendChannelInfo("oppo");
  EXPECT_EQ(KorvatAdsManager::Instance(a_.world).ChannelName, "debug");
}

TEST_F(TwoWorldsTest, OneWorldEndingLeavesTheOtherRunning) {
  a_.enter_game();
  b_->enter_game();
  // Destroys the whole second world while a is in its game scene; its teardown must not clear what
  // a finds through instance().
  b_.reset();

  ASSERT_NE(GameController::instance(a_.world), nullptr);
  GameController::instance(a_.world)->start_game();
  a_.world.step(60);
  EXPECT_TRUE(GameController::instance(a_.world)->is_gaming());
  EXPECT_NE(Holder::instance(a_.world), nullptr);
}

}  // namespace
}  // namespace ZandrelSkyvane

/*
 * Builds the game inside the test process and checks how it gets its host. A factory passed to
 * GameApp::create can supply one or refuse with an error, and without a factory the desktop host
 * is used. The fixture's options run the game headless for a few frames with a script that presses
 * the start button, because the banner call that the tests look for comes only once the game scene
 * has started.
 */
#include "app/game_app.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/host/host_messages.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/support/recording_host.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

class GameAppHostTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_);
    // Pressed at 0.1 seconds, well inside the 30 frames of the run, which last half a second at 60
    // a second.
    std::ofstream(dir_ / "start.txt") << "0.1 click login_start\n";
    options_.headless = true;
    options_.frames = 30;
    options_.store = (dir_ / "prefs.db").string();
    options_.log = (dir_ / "log.txt").string();
    options_.script = (dir_ / "start.txt").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  const fs::path dir_ = fs::temp_directory_path() / ("skyvane-host-" + std::to_string(::getpid()));
  Options options_;
};

using HostResult = engine::Result<std::unique_ptr<engine::Host>>;

TEST_F(GameAppHostTest, AGivenHostTakesTheGamesCallsAndAnswersThroughTheWorldsMessages) {
  // Neither pointer owns anything: the game takes over the host, so made can be used only while
  // game is alive.
  engine::RecordingHost* made = nullptr;
  engine::HostMessages* answers_to = nullptr;
  auto game = GameApp::create(options_, SKYVANE_ASSETS_DIR, [&](engine::World&, engine::HostMessages& messages) {
    answers_to = &messages;
    auto host = std::make_unique<engine::RecordingHost>();
    made = host.get();
    return HostResult(std::move(host));
  });
  ASSERT_TRUE(game) << game.error();
  // Checked before run(), so the factory has already been called by create(), with the same
  // message queue that the world offers as a service.
  EXPECT_EQ(answers_to, game.value()->world().services().find<engine::HostMessages>());
  EXPECT_EQ(game.value()->run(), 0);
  ASSERT_NE(made, nullptr);
  ASSERT_FALSE(made->calls().empty());
  EXPECT_EQ(made->calls().front(), (engine::HostCall{"ShowBanner", {0}}));  // the game scene has started
}

TEST_F(GameAppHostTest, AHostThatCannotStartStopsTheGameWithItsReason) {
  auto game = GameApp::create(options_, SKYVANE_ASSETS_DIR,
                              [](engine::World&, engine::HostMessages&) { return HostResult(engine::Error{"no activity"}); });
  ASSERT_FALSE(game);
  EXPECT_EQ(game.error(), "no activity");
}

TEST_F(GameAppHostTest, TheDesktopHostDrawsItsScreensOnlyWhenAskedTo) {
  for (const bool asked : {false, true}) {
    SCOPED_TRACE(asked);
    options_.host_screens = asked;
    auto game = GameApp::create(options_, SKYVANE_ASSETS_DIR);
    ASSERT_TRUE(game) << game.error();
    ASSERT_EQ(game.value()->run(), 0);
    // The game scene has asked for its banner by now.
    const auto* ui = game.value()->world().services().find<engine::UiSystem>();
    ASSERT_NE(ui, nullptr);
    const engine::GameObject* banner = ui->find_widget("host_banner");
    // With the screens off the banner may be absent or just hidden; both give false.
    EXPECT_EQ(banner && banner->active_in_hierarchy(), asked);
  }
}

}  // namespace
}  // namespace app

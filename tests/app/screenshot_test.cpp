// The game's look, pinned: moments of a seeded run drawn offscreen and compared with committed
// pictures. After an intended change of look, scripts/update-screenshots draws them anew.
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/game_run_test.hpp"
#include "platform/image_compare.hpp"
#include "platform/offscreen_gl.hpp"
#include "platform/png_file.hpp"

namespace {

struct Shot {
  const char* name;
  const char* args;
  const char* script = "";  // timed input, when the moment needs some
  const char* map = nullptr;  // a fixture map played first instead of the shipped ones
};

// The bot plays map 0 on a fresh store, or a script taps the screens; these moments were picked
// by looking at the run.
constexpr Shot k_shots[] = {
    {"entry", "--at 0.5"},
    {"game_before_start", "--at 2", "0.2 click login_start\n"},
    {"mid_run_gates_and_enemy", "--bot --at 10.7"},
    {"podium_row", "--bot --at 17"},
    {"podium_climb", "--bot --at 18"},
    {"podium_landing", "--bot --at 19.3"},
    {"success_screen", "--bot --at 21.8"},
    // A sliding gate the bot steers clear of sweeps through the lens, faded nearly away.
    {"sliding_gate_passing", "--bot --at 4.2", "", "sliding_gate.json"},
    // The tools' test scenes, also shown in the README.
    {"scene_waypoints", "--scene waypoints --at 2"},
    {"scene_temp", "--scene temp --at 1.9", "0.2 click restart\n1.5 click test_fire\n"},
    // The start screen's first record shows both upgrades for coins (game_before_start); one
    // bought leaves both for a video, and a coin upgrade by video leaves that one unavailable.
    {"upgrades_for_a_video", "--at 1.75", "0.2 click login_start\n1.5 click upgrade_arrow\n"},
    {"settings_panel", "--at 1.6", "0.2 click login_start\n1.0 click set\n1.2 click vibrate_switch\n"},
    {"shop_first_page", "--at 2.4", "0.2 click login_start\n1.0 click shop\n"},
    {"shop_second_page", "--at 3.6",
     "0.2 click login_start\n1.0 click shop\n1.8 click arrow_page_count_papa/1\n2.2 click 1/9\n"},
    {"upgrades_video_and_unavailable", "--at 4.2",
     "0.2 click login_start\n1.5 click upgrade_arrow\n2.0 click upgrade_coin\n"},
};

// Edges may fall on other pixels where the simulation's last bits differ between builds.
constexpr platform::ImageTolerance k_tolerance{16, 0.01};

class ScreenshotTest : public GameRunTest, public testing::WithParamInterface<Shot> {};

TEST_P(ScreenshotTest, MatchesItsReference) {
  if (auto gl = platform::OffscreenGl::open(render::GlApi::desktop_330, 1, 1); !gl) {
    if (std::getenv("SKYVANE_REQUIRE_GL")) FAIL() << gl.error();
    GTEST_SKIP() << gl.error();
  }
  const Shot& shot = GetParam();
  const fs::path picture = file("shot.png");
  std::string args = "--headless --seed 1 --size 540x960 --store " + file("prefs.db").string() + " --screenshot " +
                     picture.string() + " " + shot.args;
  if (shot.map) args += " --assets " + assets_with_map(shot.map);
  if (*shot.script) {
    write("script.txt", shot.script);
    args += " --script " + file("script.txt").string();
  }
  ASSERT_EQ(run(args), 0) << read("stderr.txt");
  auto actual = platform::read_png(picture);
  ASSERT_TRUE(actual.ok()) << actual.error();

  const fs::path reference = fs::path(SKYVANE_REFERENCE_SHOTS) / (std::string(shot.name) + ".png");
  if (const char* update = std::getenv("SKYVANE_UPDATE_SCREENSHOTS"); update && *update) {
    fs::create_directories(reference.parent_path());
    fs::copy_file(picture, reference, fs::copy_options::overwrite_existing);
    return;
  }
  const fs::path output = fs::path(SKYVANE_SHOT_OUTPUT) / shot.name;
  const auto matched = platform::match_reference(actual.value(), reference, k_tolerance, output.string() + ".diff.png");
  if (!matched) {
    fs::create_directories(output.parent_path());
    fs::copy_file(picture, output.string() + ".png", fs::copy_options::overwrite_existing);
  }
  EXPECT_TRUE(matched.ok()) << matched.error() << "; the picture drawn is " << output.string() << ".png";
}

INSTANTIATE_TEST_SUITE_P(Moments, ScreenshotTest, testing::ValuesIn(k_shots),
                         [](const testing::TestParamInfo<Shot>& moment) { return std::string(moment.param.name); });

using ScreenshotFile = GameRunTest;

// With the log in a file, the terminal still says why; a path that cannot take the picture is
// refused before a frame is played, a write that fails at the moment ends the run with status 1.
TEST_F(ScreenshotFile, AFileThatCannotTakeThePictureIsSaidOnTheTerminal) {
  if (auto gl = platform::OffscreenGl::open(render::GlApi::desktop_330, 1, 1); !gl) {
    if (std::getenv("SKYVANE_REQUIRE_GL")) FAIL() << gl.error();
    GTEST_SKIP() << gl.error();
  }
  write("plain.txt", "");
  const std::string under_a_file = file("plain.txt").string() + "/shot.png";
  struct Case {
    std::string path;
    int status;
    std::string error;
  };
  const std::string fifo = file("fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::vector<Case> cases{
      {under_a_file, 2, "skyvane: cannot write the screenshot " + under_a_file + ": Not a directory\n"},
      // Refused at once: opening it to see whether it takes a picture would wait for a reader.
      {fifo, 2, "skyvane: cannot write the screenshot " + fifo + ": is not a regular file\n"}};
  if (fs::exists("/dev/full")) cases.push_back({"/dev/full", 1, "skyvane: /dev/full: cannot write\n"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    fs::remove(file("log.txt"));
    EXPECT_EQ(run("--headless --store " + file("prefs.db").string() + " --log " + file("log.txt").string() +
                  " --screenshot " + c.path + " --at 3"),
              c.status);
    EXPECT_EQ(read("stderr.txt"), c.error);
  }
  EXPECT_EQ(read("plain.txt"), "");
}

}  // namespace

/*
 * Checks the command line as a plain conversion: a list of strings goes into parse_options, and
 * either a filled Options or a one-line error comes out. One test passes a long list that must
 * succeed and compares the fields. A table of faulty lists then pins the exact wording of each
 * error, and a last test covers the rule that a headless run needs something to drive or end it.
 * No game is started, so the file names here need not exist.
 */
#include <gtest/gtest.h>

#include "app/options.hpp"

namespace app {
namespace {

TEST(Options, ReadsEveryFlag) {
  // The list must also satisfy the rules between options: --screenshot needs --headless, --at
  // needs --screenshot and --report needs --bot. Taking one of those out makes the whole parse
  // fail. One value can fill two fields: "720x1280" becomes width 720 and height 1280.
  const auto parsed = parse_options({"--headless", "--frames", "120", "--seed", "42", "--store", "s.db", "--log",
                                     "l.txt", "--host-log", "h.jsonl", "--events", "e.jsonl", "--video", "never",
                                     "--video-delay", "2.5", "--host-screens", "--script", "run.txt", "--bot",
                                     "--levels", "3", "--results", "r.jsonl", "--report", "b.csv", "--assets", "a",
                                     "--size", "720x1280",
                                     "--record", "rec.txt", "--screenshot", "shot.png", "--at", "4.5",
                                     "--scene", "waypoints"});
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  const Options& o = parsed.value();
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.store, "s.db");
  EXPECT_EQ(o.log, "l.txt");
  EXPECT_EQ(o.host_log, "h.jsonl");
  EXPECT_EQ(o.events, "e.jsonl");
  EXPECT_EQ(o.video, VideoAnswer::Never);
  EXPECT_DOUBLE_EQ(o.video_delay, 2.5);
  EXPECT_TRUE(o.host_screens);
  EXPECT_EQ(o.script, "run.txt");
  EXPECT_TRUE(o.bot);
  EXPECT_EQ(o.levels, 3);
  EXPECT_EQ(o.results, "r.jsonl");
  EXPECT_EQ(o.report, "b.csv");
  EXPECT_EQ(o.assets, "a");
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_EQ(o.record, "rec.txt");
  EXPECT_EQ(o.screenshot, "shot.png");
  // 4.5 has an exact binary form, so plain equality is enough here.
  EXPECT_EQ(o.at, 4.5);
  EXPECT_EQ(o.scene, "waypoints");
}

// The whole message is compared, so a new way to drive a headless run that is added to the
// parser's text must be added here too.
constexpr const char* k_undriven =
    "--headless alone plays nothing and never ends: add --frames N, --bot, --levels N, --script FILE, "
    "--scene NAME or --screenshot FILE";

TEST(Options, RejectsWhatItCannotReadWithOneLineNamingIt) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // A value that begins with two dashes counts as missing, so "--store --headless" does not name a
  // file. A single dash is passed on: "-3" reaches the number check and gets its error. The seed
  // 4294967296 is one past the largest accepted value.
  const Case cases[] = {
      {{"--fly"}, "unknown option '--fly'"},
      {{"--frames"}, "option --frames needs a value"},
      {{"--store", "--headless"}, "option --store needs a value"},
      {{"--frames", "--bot"}, "option --frames needs a value"},
      {{"--results", "--levels", "3"}, "option --results needs a value"},
      {{"--frames", "-3"}, "option --frames: '-3' is not a whole number of frames"},
      {{"--frames", "12x"}, "option --frames: '12x' is not a whole number of frames"},
      {{"--seed", "4294967296"}, "option --seed: '4294967296' is not a whole number from 0 to 4294967295"},
      {{"--video", "sometimes"}, "option --video: 'sometimes' is not auto or never"},
      {{"--video-delay", "nan"}, "option --video-delay: 'nan' is not a number of seconds"},
      {{"--store", ""}, "option --store needs a file name"},
      {{"--levels", "0"}, "option --levels: '0' is not a whole number of runs from 1"},
      {{"--size", "540"}, "option --size: '540' is not a size WIDTHxHEIGHT in pixels, such as 540x960"},
      {{"--size", "0x960"}, "option --size: '0x960' is not a size WIDTHxHEIGHT in pixels, such as 540x960"},
      {{"--size", "540x960x2"}, "option --size: '540x960x2' is not a size WIDTHxHEIGHT in pixels, such as 540x960"},
      {{"--record", ""}, "option --record needs a file name"},
      {{"--scene", "SkyvaneGame"}, "option --scene: 'SkyvaneGame' is not a test scene, waypoints or temp"},
      {{"--scene"}, "option --scene needs a value"},
      {{"--screenshot", "a.png"}, "--screenshot needs --headless"},
      {{"--headless", "--at", "2"}, "--at needs --screenshot"},
      {{"--headless", "--report", "b.csv"}, "--report needs --bot"},
      {{"--headless"}, k_undriven},
      // What was typed is echoed on one line, control characters escaped.
      {{"--frames", "1\n2"}, "option --frames: '1\\n2' is not a whole number of frames"},
      {{"--fly\tx"}, "unknown option '--fly\\tx'"},
      {{"--video", "a\x01\x7f"}, "option --video: 'a\\x01\\x7f' is not auto or never"},
      {{"--headless", "--seed", "3", "--record", "r.txt", "--video", "never"}, k_undriven},
      {{"--headless", "--screenshot", "a.png", "--at", "-1"}, "option --at: '-1' is not a number of seconds"},
  };
  for (const Case& c : cases) {
    const auto parsed = parse_options(c.args);
    // Each case needs at least one argument, since args[0] labels a failure. The assertion also
    // ensures that error() is read only from a failed parse.
    ASSERT_FALSE(parsed.ok()) << c.args[0];
    EXPECT_EQ(parsed.error(), c.error);
  }
}

TEST(Options, AHeadlessRunTakesAnyOneThingThatDrivesOrEndsIt) {
  const std::vector<std::string> drivers[] = {{"--frames", "1"}, {"--bot"},           {"--levels", "2"},
                                              {"--script", "s.txt"}, {"--scene", "temp"}, {"--screenshot", "a.png"}};
  for (const auto& driver : drivers) {
    // Built anew for each driver, so that one driver cannot make the next one pass. The
    // --screenshot entry also shows that --at may be left out.
    std::vector<std::string> args{"--headless"};
    args.insert(args.end(), driver.begin(), driver.end());
    EXPECT_TRUE(parse_options(args).ok()) << driver[0];
  }
}

}  // namespace
}  // namespace app

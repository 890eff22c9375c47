// A recorded session, whatever drove it, replays headless on a fresh store to the same results,
// analytics events, host calls and stored record. The window's own session is in window_test.cpp.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/game_run_test.hpp"

namespace {

// The fixture map's podium win: the gate gives 10 arrows, the swarm lands on the x1.2 podium.
constexpr const char* k_to_the_success_screen =
    "0.5 click login_start\n2 click btn_start\n3 down 540 1400\n3.3 move 560 1400\n3.6 up\n";
// Where the host's screens are on, the interstitial after the first win covers the success screen.
constexpr const char* k_close_the_interstitial = "13.5 click host_interstitial_close\n";
// A session that misses its way ends all the same.
constexpr const char* k_frame_limit = " --frames 20000";

struct Session {
  const char* name;
  const char* args;    // besides the files
  const char* map;     // a fixture map, or null for the shipped maps
  std::string script;  // empty: none
};

void PrintTo(const Session& s, std::ostream* out) { *out << s.name; }

class Replay : public GameRunTest, public testing::WithParamInterface<Session> {
 protected:
  std::string files(const char* prefix) const {
    const std::string p(prefix);
    return " --store " + file((p + ".db").c_str()).string() + " --results " + file((p + ".jsonl").c_str()).string() +
           " --events " + file((p + "_events.jsonl").c_str()).string() + " --host-log " +
           file((p + "_host.jsonl").c_str()).string() + " --log " + file((p + "_log.txt").c_str()).string();
  }
};

TEST_P(Replay, TheRecordingReplaysBitForBitOnAFreshStore) {
  const Session& s = GetParam();
  const std::string assets = s.map ? " --assets " + assets_with_map(s.map) : "";
  std::string script;
  if (!s.script.empty()) {
    write("session_script.txt", s.script);
    script = " --script " + file("session_script.txt").string();
  }
  ASSERT_EQ(run(std::string("--headless --seed 3 ") + s.args + k_frame_limit + assets + script + files("played") +
                " --record " + file("recording.txt").string()),
            0)
      << read("stderr.txt");
  ASSERT_NE(read("played.jsonl"), "") << "the session finished no run";

  ASSERT_EQ(run("--headless --seed 3" + assets + " --script " + file("recording.txt").string() + files("replayed")),
            0)
      << read("stderr.txt");
  EXPECT_EQ(read("replayed.jsonl"), read("played.jsonl"));
  EXPECT_EQ(read("replayed_events.jsonl"), read("played_events.jsonl"));
  EXPECT_EQ(read("replayed_host.jsonl"), read("played_host.jsonl"));
  EXPECT_EQ(stored_record("replayed.db"), stored_record("played.db"));
}

// Each session's host shows something else: nothing (as players have it), the screens
// --host-screens shows (a script that replays such a recording turns them on), videos that last
// longer than a replay's default, or no video at all.
INSTANTIATE_TEST_SUITE_P(
    EachKindOfSession, Replay,
    testing::Values(
        Session{"TheBotHeadless", "--bot --levels 2", nullptr, ""},
        Session{"AScriptHeadlessWithAVideoReward", "--levels 1", "podium_win.json",
                std::string(k_to_the_success_screen) + "14 click doub\n"},
        Session{"AScriptWithTheHostScreensAndLongVideos", "--levels 1 --video-delay 3", "podium_win.json",
                "0 video recorded\n0 video auto\n" + std::string(k_to_the_success_screen) + k_close_the_interstitial +
                    "14 click doub\n15.5 click def\n"},
        Session{"AScriptWithTheHostScreensAndNoVideos", "--levels 1", "podium_win.json",
                "0 video recorded\n0 video never\n" + std::string(k_to_the_success_screen) + k_close_the_interstitial +
                    "14 click doub\n14.5 click def\n"}),
    [](const testing::TestParamInfo<Session>& session) { return std::string(session.param.name); });

}  // namespace

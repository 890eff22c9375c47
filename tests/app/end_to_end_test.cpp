// Runs the real game binary headless on the real assets, driven by a script, and reads what it
// left behind: the store, the host log and the events file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "app/game_run_test.hpp"

namespace {

// The game's files live in the fixture's folder.
class EndToEnd : public GameRunTest {
 protected:
  // Every path is inside the test's own folder, so two runs within one test share the same store:
  // the second starts from the progress the first one saved.
  std::string common_args() const {
    return "--headless --store " + file("prefs.db").string() + " --host-log " + file("host.jsonl").string() +
           " --events " + file("events.jsonl").string() + " --log " + file("log.txt").string();
  }
};

TEST_F(EndToEnd, StartButtonLeadsIntoTheGameSceneWhichAsksForTheBannerAndLoadsMapZero) {
  write("run.txt", "0.5 click login_start\n2 quit\n");
  ASSERT_EQ(run(common_args() + " --script " + file("run.txt").string()), 0) << read("stderr.txt");

  // Both files are compared whole, not searched, so a second banner call or a repeated scene entry
  // would fail here too.
  EXPECT_EQ(read("host.jsonl"), "{\"method\":\"ShowBanner\",\"args\":[0]}\n");
  EXPECT_EQ(read("events.jsonl"), "{\"kind\":\"custom\",\"id\":\"Map_0\",\"map\":{\"进入\":\"1\"}}\n");
  EXPECT_NE(read("log.txt").find("ShowBanner...........0"), std::string::npos);

  // run() waits for the game process to exit, so the store is opened only after the game has
  // finished with it.
  auto store = app::SqlitePreferenceStore::open(file("prefs.db"));
  ASSERT_TRUE(store.ok()) << store.error();
  const auto record = store.value()->get(k_record_key);
  ASSERT_TRUE(record);
  // rfind with position 0 can match only at the start, so a result of 0 means the record begins
  // with this text. The list of skins after it is left unchecked.
  EXPECT_EQ(record->rfind("{\"music_state\":true,\"sound_state\":true,\"vibrate_state\":true,"
                          "\"default_model_level\":0,\"realy_level\":0,\"arrow_increase\":1,\"coin_increase\":1,"
                          "\"coin\":150,\"choice_arrow\":0,\"remove\":false,\"skins\":[",
                          0),
            0u)
      << *record;
}

// One gate (+9) gives 10 arrows; the first podium's enemy (4 hits, 5 coins) falls, the second
// (10 hits) outlasts the 6 left: won on the x1.2 podium, paid 1.2 x 5 = 6 coins.
TEST_F(EndToEnd, AScriptedRunFromStartToAPodiumWin) {
  // The drag goes right, from 540 to 560; the lost run below drags left, to 520. The click on def
  // comes after the run has ended on the podium, and quit leaves four more seconds for the next
  // level to load.
  write("run.txt",
        "0.5 click login_start\n2 click btn_start\n3 down 540 1400\n3.3 move 560 1400\n3.6 up\n14 click def\n"
        "18 quit\n");
  // assets_with_map puts the fixture in place of both map 0 and map 1, because the win moves the
  // player on to map 1 and that load has to succeed as well.
  ASSERT_EQ(run(common_args() + " --assets " + assets_with_map("podium_win.json") + " --script " +
                file("run.txt").string() + " --results " + file("results.jsonl").string()),
            0)
      << read("stderr.txt");

  EXPECT_EQ(read("results.jsonl"),
            "{\"level\":1,\"map\":0,\"result\":\"won\",\"ended\":\"podium\",\"arrows_at_check\":10,"
            "\"multiplier\":1.2,\"residual\":5,\"coins_in_run\":0,\"coins_by_screen\":6}\n");
  // The whole file is compared, so the order counts: the mission ends before the map is reported
  // complete, and Map_1 is entered last, which shows that the next level was loaded after the win.
  EXPECT_EQ(read("events.jsonl"),
            "{\"kind\":\"custom\",\"id\":\"Map_0\",\"map\":{\"进入\":\"1\"}}\n"
            "{\"kind\":\"mission_begin\",\"id\":\"1\"}\n"
            "{\"kind\":\"mission_completed\",\"id\":\"1\"}\n"
            "{\"kind\":\"custom\",\"id\":\"Map_0\",\"map\":{\"完成\":\"1\"}}\n"
            "{\"kind\":\"custom\",\"id\":\"关卡2\",\"map\":{\"奖励倍数\":\"1.2\"}}\n"
            "{\"kind\":\"custom\",\"id\":\"Map_1\",\"map\":{\"进入\":\"1\"}}\n");
  const std::string record = stored_record();
  EXPECT_NE(record.find("\"default_model_level\":1,\"realy_level\":1,"), std::string::npos) << record;
  // A new record holds 150 coins, as the first test shows, and the win pays 6, so 156 are stored.
  EXPECT_NE(record.find("\"coin\":156,"), std::string::npos) << record;
}

// One arrow against a -5 gate: lost at the gate, and restart loads the same map again.
TEST_F(EndToEnd, AScriptedRunLostAtAGate) {
  write("run.txt",
        "0.5 click login_start\n2 click btn_start\n3 down 540 1400\n3.3 move 520 1400\n3.6 up\n8 click btn_restart\n"
        "12 quit\n");
  ASSERT_EQ(run(common_args() + " --assets " + assets_with_map("gate_loss.json") + " --script " +
                file("run.txt").string() + " --results " + file("results.jsonl").string()),
            0)
      << read("stderr.txt");

  // One arrow less five would be -4, but the count is reported as 0. A loss at a gate also leaves
  // the multiplier and both coin amounts at zero.
  EXPECT_EQ(read("results.jsonl"),
            "{\"level\":1,\"map\":0,\"result\":\"lost\",\"ended\":\"gate\",\"arrows_at_check\":0,"
            "\"multiplier\":0.0,\"residual\":0,\"coins_in_run\":0,\"coins_by_screen\":0}\n");
  // The two lines are searched for as one string, so the new entry has to follow the failure
  // directly and name the same map.
  EXPECT_NE(read("events.jsonl").find("{\"kind\":\"custom\",\"id\":\"Map_0\",\"map\":{\"失败\":\"1\"}}\n"
                                      "{\"kind\":\"custom\",\"id\":\"Map_0\",\"map\":{\"进入\":\"1\"}}\n"),
            std::string::npos)
      << read("events.jsonl");
  // Both level fields go from 0 to 1 on a win; after a loss they have to stay at 0.
  EXPECT_NE(stored_record().find("\"default_model_level\":0,\"realy_level\":0,"), std::string::npos);
  EXPECT_NE(read("log.txt").find("failed\n"), std::string::npos);
}

// With two levels won skin 1 is due: a script buys an upgrade, unlocks skin 1 by video in the
// shop, equips skin 0 and then skin 1 again, and switches the sound off.
TEST_F(EndToEnd, AScriptedVisitToTheUpgradesTheShopAndTheSettings) {
  // A first run of two frames, with nothing pressed, is enough to make the game write a fresh
  // record, which the test then edits instead of building one by hand.
  ASSERT_EQ(run(common_args() + " --frames 2"), 0) << read("stderr.txt");
  {
    // The braces close the test's own handle on the database before the second run opens the same
    // file.
    auto store = app::SqlitePreferenceStore::open(file("prefs.db"));
    ASSERT_TRUE(store.ok()) << store.error();
    std::string record = store.value()->get(k_record_key).value_or("");
    const std::string fresh = "\"default_model_level\":0";
    // This has to stop the test when the text is missing: replace() would be given npos as its
    // position and throw.
    ASSERT_NE(record.find(fresh), std::string::npos) << record;
    // Only default_model_level is raised. realy_level stays 0, and the events below accordingly
    // still name Map_0.
    record.replace(record.find(fresh), fresh.size(), "\"default_model_level\":2");
    ASSERT_TRUE(store.value()->set(k_record_key, record));
  }
  write("run.txt",
        "0.5 click login_start\n1.5 click upgrade_arrow\n2 click shop\n2.8 click 0/1\n4 click btn_unlock_arrow\n"
        "6 click 0/0\n7.2 click 0/1\n8.5 click shop_close\n9.5 click set\n10.2 click sound_switch\n11 quit\n");
  ASSERT_EQ(run(common_args() + " --script " + file("run.txt").string()), 0) << read("stderr.txt");

  // One video call in the whole visit: the unlock asks for it, while equipping skins and buying
  // the upgrade do not.
  EXPECT_EQ(read("host.jsonl"), "{\"method\":\"ShowBanner\",\"args\":[0]}\n{\"method\":\"ShowVideo\",\"args\":[]}\n");
  EXPECT_EQ(read("events.jsonl"),
            "{\"kind\":\"custom\",\"id\":\"Map_0\",\"map\":{\"进入\":\"1\"}}\n"
            "{\"kind\":\"custom\",\"id\":\"观看激励视频\",\"map\":{\"获取新箭矢ID1\":\"1\"}}\n");
  const std::string record = stored_record();
  // The upgrade takes arrow_increase from 1 to 2 and the 150 starting coins to 0; skin 1 costs a
  // video and no coins. choice_arrow ends at 1 although skin 0 was clicked in between, so the last
  // click on 0/1 took effect. The text stops at the third skin, which must still be locked.
  EXPECT_EQ(record.rfind("{\"music_state\":true,\"sound_state\":false,\"vibrate_state\":true,"
                         "\"default_model_level\":2,\"realy_level\":0,\"arrow_increase\":2,\"coin_increase\":1,"
                         "\"coin\":0,\"choice_arrow\":1,\"remove\":false,\"skins\":[{\"unlock_type\":\"video\","
                         "\"unlock\":true,\"unlock_need\":0},{\"unlock_type\":\"video\",\"unlock\":true,\"unlock_need\":2},"
                         "{\"unlock_type\":\"video\",\"unlock\":false,",
                         0),
            0u)
      << record;
  EXPECT_EQ(read("log.txt").find("error"), std::string::npos) << read("log.txt");
}

TEST_F(EndToEnd, TheBotPlaysLevelsOnTheShippedMapsAndReportsEachWithOrWithoutTheHostScreens) {
  // With the screens on, the interstitial after the first win covers the reward screen.
  for (const char* screens : {"", " --host-screens"}) {
    SCOPED_TRACE(screens);
    // The store keeps the level reached, so without removing it the second pass would not start
    // from level 1 on map 0, as the last check expects. The old results go too, so that only this
    // pass's lines are counted.
    for (const char* left : {"results.jsonl", "prefs.db"}) fs::remove(file(left));
    // The frame limit keeps a bot that gets stuck from running on for ever: 20000 frames are about
    // 333 seconds of game time at 60 a second. Stopping there early would show as fewer than two
    // result lines.
    ASSERT_EQ(run(common_args() + screens + " --bot --levels 2 --frames 20000 --results " +
                  file("results.jsonl").string()),
              0)
        << read("stderr.txt");
    const std::string results = read("results.jsonl");
    EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), 2) << results;
    // Only the start of the first line is fixed, since how the bot fares on the shipped maps is
    // not what this test pins down.
    EXPECT_EQ(results.rfind("{\"level\":1,\"map\":0,", 0), 0u) << results;
  }
}

TEST_F(EndToEnd, WithoutAPressTheGameSceneNeverStarts) {
  ASSERT_EQ(run(common_args() + " --frames 120"), 0) << read("stderr.txt");
  // read() gives an empty string for a missing file as well as for an empty one, so either passes
  // here.
  EXPECT_EQ(read("host.jsonl"), "");
  EXPECT_EQ(read("events.jsonl"), "");
}

// The tools' scenes start instead of the entry screen and play their buttons without an error;
// the waypoint walker writes its end-of-list line as it laps.
TEST_F(EndToEnd, EachTestSceneRunsByNameAndItsButtonsWork) {
  struct Case {
    const char* scene;
    const char* script;
  };
  for (const Case c : {Case{"waypoints", "0.5 click fly\n"}, Case{"temp", "0.2 click restart\n0.5 click test_fire\n"}}) {
    const std::string scene = c.scene;
    write("run.txt", c.script);
    // Neither script has a quit line, so the frame limit is what ends each run.
    ASSERT_EQ(run(common_args() + " --scene " + scene + " --frames 900 --script " + file("run.txt").string()), 0)
        << read("stderr.txt");
    EXPECT_EQ(read("stderr.txt"), "") << scene;
    EXPECT_EQ(read("host.jsonl"), "") << scene << ": the game scene never loads";
  }
  const std::string log = read("log.txt");
  EXPECT_EQ(log.find("error"), std::string::npos) << log;
  EXPECT_NE(log.find("move on list end"), std::string::npos) << log;
}

TEST_F(EndToEnd, BadStartsExitWithStatusTwoAndOneLineNamingTheProblem) {
  // `prepare` edits a copy of the shipped assets (or makes files); "DIR" in the arguments is the
  // test's folder.
  struct Case {
    std::string args;
    // Called after the assets are copied, so it can spoil the copy. It may be null when the
    // arguments alone are wrong.
    std::function<void(const fs::path& assets)> prepare;
    std::string message;
    long lines = 1;  // a broken map is named once more as it is read
  };
  // Puts a folder where a file should be, so the path exists but cannot be read as one. The inner
  // lambda copies the pointer because the outer parameter is gone by the time the row runs; the
  // string literals it points to last for the whole program.
  const auto folder_at = [](const char* file) {
    return [file](const fs::path& assets) {
      fs::remove(assets / file);
      fs::create_directory(assets / file);
    };
  };
  // Opening the stream empties the file first, so the text replaces the copied map entirely.
  const auto map_0 = [](const std::string& text) {
    return [text](const fs::path& assets) { std::ofstream(assets / "maps/map_0.json") << text; };
  };
  const std::string no_map = "no playable map for the current level, map 0 of ";
  // Opening a FIFO normally waits for the other end, and nobody opens it here, so the game has to
  // refuse it by its type or the test would hang. Several rows use the same name, hence the
  // removal first: mkfifo fails if the path exists. A failed assertion leaves only this lambda,
  // not the test.
  const auto fifo = [this](const fs::path&) {
    fs::remove(file("fifo"));
    ASSERT_EQ(::mkfifo(file("fifo").c_str(), 0600), 0);
  };
  const std::string fifo_path = "\"" + file("fifo").string() + "\": it is not a regular file\n";
  const Case cases[] = {
      {"--fly", nullptr, "skyvane: unknown option '--fly'\n"},
      {"--frames ten", nullptr, "skyvane: option --frames: 'ten' is not a whole number of frames\n"},
      {"--video maybe", nullptr, "skyvane: option --video: 'maybe' is not auto or never\n"},
      {"--store --headless", nullptr, "skyvane: option --store needs a value\n"},
      {"--script DIR/bad.txt", [this](const fs::path&) { write("bad.txt", "0.5 click login_start\nsoon quit\n"); },
       "cannot read 'soon quit'"},
      {"--script DIR", nullptr, "skyvane: script " + dir_.string() + ": is a folder, not a file\n"},
      {"--assets DIR/assets", folder_at("config/game.json"), "config/game.json: is a folder, not a file\n"},
      {"--script /dev/zero", nullptr, "skyvane: script /dev/zero: is not a regular file\n"},
      {"--script DIR/fifo", fifo, "skyvane: script " + file("fifo").string() + ": is not a regular file\n"},
      {"--results DIR/fifo", fifo, "skyvane: cannot open the results file " + fifo_path},
      {"--store DIR/fifo", fifo, "skyvane: cannot open preference store " + fifo_path},
      {"--assets DIR/assets", folder_at("maps/map_0.json"), no_map, 2},
      {"--assets DIR/assets", [](const fs::path& assets) { fs::remove_all(assets / "maps"); }, no_map, 2},
      {"--assets DIR/assets", map_0("{\"speed\": 5"), no_map, 2},
      {"--assets DIR/assets --bot --levels 3", map_0(""), no_map, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // Each row needs an unspoilt copy: one row's damage must not reach the next, and a recursive
    // copy without an overwrite option fails on files that are already there.
    fs::remove_all(file("assets"));
    // The messages name map 0, which is the current map only while the store is new.
    fs::remove(file("prefs.db"));
    if (c.args.find("DIR/assets") != std::string::npos)
      fs::copy(SKYVANE_ASSETS_DIR, file("assets"), fs::copy_options::recursive);
    if (c.prepare) c.prepare(file("assets"));
    std::string args = c.args;
    // Only the first DIR is replaced, so a row may use it just once.
    if (const auto at = args.find("DIR"); at != std::string::npos) args.replace(at, 3, dir_.string());
    // The row's arguments come last, so that its own --store or --frames takes the place of the
    // value given before it. The 600 frames end a run that starts when it should not.
    EXPECT_EQ(run("--headless --frames 600 --store " + file("prefs.db").string() + " " + args), 2);
    const std::string err = read("stderr.txt");
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.lines) << err;
  }
  EXPECT_FALSE(fs::exists(file("host.jsonl"))) << "nothing started";
}

TEST_F(EndToEnd, AFileThatCannotBeWrittenIsSaidOnceAndTheRunEndsWithStatusOne) {
  // This device opens normally and then fails every write with "no space left", so it tests the
  // writing and not the opening.
  const fs::path full = "/dev/full";
  if (!fs::exists(full)) GTEST_SKIP() << "no " << full << " to stand for a full disk";
  struct Case {
    std::string flag;
    std::string name;  // as the error names the file
    std::string run;   // long enough for the file's first line
  };
  // A result line needs a finished level, so that row plays one; the other files get their first
  // line within 120 frames.
  const Case cases[] = {
      {"--results", "the results file", "--levels 1"},
      {"--log", "the log file", "--frames 120"},
      {"--host-log", "the host log", "--frames 120"},
      {"--events", "the analytics file", "--frames 120"},
      {"--record", "the recording file", "--frames 120"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    fs::remove(file("prefs.db"));
    // The option under test must not be given twice, or the ordinary file could replace /dev/full.
    // The results option is treated the same way below.
    const std::string quiet = c.flag == "--log" ? "" : " --log " + file("log.txt").string();
    // Status 1 is for a run that started and then failed, as opposed to 2 for a start that was
    // refused.
    EXPECT_EQ(run("--headless --bot " + c.run + " --store " + file("prefs.db").string() + quiet + " " + c.flag + " " +
                  full.string() + (c.flag == "--results" ? "" : " --results " + file("runs.jsonl").string())),
              1);
    const std::string err = read("stderr.txt");
    // The message has to open the output, with the path in the quotes that streaming an fs::path
    // adds.
    EXPECT_EQ(err.rfind("skyvane: cannot write to " + c.name + " \"/dev/full\"", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

}  // namespace

// Runs the real game binary headless on the real assets, driven by a script, and reads what it
// left behind: the store, the host log and the events file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/data/preference_store.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* k_record_key = "ZandrelSkyvaneZandrelSkyvane.PlayerData";

class EndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("skyvane-e2e-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path file(const char* name) const { return dir_ / name; }

  void write(const char* name, const std::string& text) const { std::ofstream(file(name)) << text; }

  std::string read(const char* name) const {
    std::ifstream in(file(name));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The exit status of the game run with these arguments; its standard error goes to "stderr.txt".
  int run(const std::string& args) const {
    const std::string command = std::string(SKYVANE_BINARY) + " " + args + " 2> " + file("stderr.txt").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string common_args() const {
    return "--headless --store " + file("prefs.db").string() + " --host-log " + file("host.jsonl").string() +
           " --events " + file("events.jsonl").string() + " --log " + file("log.txt").string();
  }

  fs::path dir_;
};

TEST_F(EndToEnd, StartButtonLeadsIntoTheGameSceneWhichAsksForTheBannerAndLoadsMapZero) {
  write("run.txt", "0.5 click login_start\n2 quit\n");
  ASSERT_EQ(run(common_args() + " --script " + file("run.txt").string()), 0) << read("stderr.txt");

  EXPECT_EQ(read("host.jsonl"), "{\"method\":\"ShowBanner\",\"args\":[0]}\n");
  EXPECT_EQ(read("events.jsonl"), "{\"kind\":\"custom\",\"id\":\"Map_0\",\"map\":{\"进入\":\"1\"}}\n");
  EXPECT_NE(read("log.txt").find("ShowBanner...........0"), std::string::npos);

  auto store = engine::PreferenceStore::open(file("prefs.db"));
  ASSERT_TRUE(store.ok()) << store.error();
  const auto record = store.value()->get(k_record_key);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->rfind("{\"music_state\":true,\"sound_state\":true,\"vibrate_state\":true,"
                          "\"default_model_level\":0,\"realy_level\":0,\"arrow_increase\":1,\"coin_increase\":1,"
                          "\"coin\":150,\"choice_arrow\":0,\"remove\":false,\"skins\":[",
                          0),
            0u)
      << *record;
}

TEST_F(EndToEnd, WithoutAPressTheGameSceneNeverStarts) {
  ASSERT_EQ(run(common_args() + " --frames 120"), 0) << read("stderr.txt");
  EXPECT_EQ(read("host.jsonl"), "");
  EXPECT_EQ(read("events.jsonl"), "");
}

TEST_F(EndToEnd, BadStartsExitWithStatusTwoAndOneLineNamingTheProblem) {
  struct Case {
    std::string args;
    std::string script;
    std::string message;
  };
  const Case cases[] = {
      {"--fly", "", "skyvane: unknown option '--fly'\n"},
      {"--frames ten", "", "skyvane: option --frames: 'ten' is not a whole number of frames\n"},
      {"--video maybe", "", "skyvane: option --video: 'maybe' is not auto or never\n"},
      {"--script SCRIPT", "0.5 click login_start\nsoon quit\n", "cannot read 'soon quit'"},
  };
  for (const Case& c : cases) {
    std::string args = c.args;
    if (!c.script.empty()) {
      write("bad.txt", c.script);
      args.replace(args.find("SCRIPT"), 6, file("bad.txt").string());
    }
    EXPECT_EQ(run("--headless --store " + file("prefs.db").string() + " " + args), 2) << c.args;
    const std::string err = read("stderr.txt");
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  EXPECT_FALSE(fs::exists(file("host.jsonl"))) << "nothing started";
}

}  // namespace

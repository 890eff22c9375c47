#pragma once
// A test that runs the real game binary on the real assets, in a folder of its own, and reads
// what the game left behind there.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/sqlite_preference_store.hpp"

namespace fs = std::filesystem;

inline constexpr const char* k_record_key = "ZandrelSkyvaneZandrelSkyvane.PlayerData";

class GameRunTest : public testing::Test {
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
  int run(const std::string& args, const std::string& environment = "") const {
    const std::string command =
        environment + " " + std::string(SKYVANE_BINARY) + " " + args + " 2> " + file("stderr.txt").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A copy of the shipped assets whose first two maps are the fixture map `name`.
  std::string assets_with_map(const char* name) const {
    const fs::path assets = dir_ / "assets";
    fs::create_directories(assets / "maps");
    for (const fs::directory_entry& folder : fs::directory_iterator(SKYVANE_ASSETS_DIR))
      if (folder.path().filename() != "maps")
        fs::copy(folder.path(), assets / folder.path().filename(), fs::copy_options::recursive);
    for (const char* map : {"map_0.json", "map_1.json"})
      fs::copy_file(fs::path(SKYVANE_TEST_FIXTURES) / "maps" / name, assets / "maps" / map);
    return assets.string();
  }

  std::string stored_record(const char* store = "prefs.db") const {
    auto opened = app::SqlitePreferenceStore::open(dir_ / store);
    if (!opened.ok()) return opened.error();
    return opened.value()->get(k_record_key).value_or("");
  }

  fs::path dir_;
};

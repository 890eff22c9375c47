// The level generator run as the build runs it: the same seed writes the same bytes, and what
// it writes with its own seed is what assets/maps holds.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Must match the generator's default first and last map, since the runs below pass neither option.
constexpr int k_first_generated = 5;
constexpr int k_last_generated = 49;

// A file that cannot be opened reads as an empty string, which the caller's emptiness check turns
// into a failure. Binary mode keeps the comparison byte for byte.
std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class LevelgenTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at once out of each other's folders.
    dir_ = fs::temp_directory_path() / ("skyvane-levelgen-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Leaves creating the folder to the tool. A failed command is recorded, but the path is still
  // returned.
  fs::path generate(const std::string& name, const std::string& args = "") const {
    const fs::path out = dir_ / name;
    const std::string command = std::string(SKYVANE_LEVELGEN) + " " + args + " " + out.string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return out;
  }

  fs::path dir_;
};

TEST_F(LevelgenTest, TheSameSeedWritesTheSameBytesAndTheCommittedMapsAreItsOwn) {
  const fs::path once = generate("once");
  const fs::path again = generate("again");
  const fs::path other = generate("other", "--seed 15");
  int differing = 0;
  for (int n = k_first_generated; n <= k_last_generated; ++n) {
    const std::string name = "map_" + std::to_string(n) + ".json";
    SCOPED_TRACE(name);
    const std::string text = read(once / name);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text, read(again / name));
    // Fails when the generator's output changes and the maps in the assets folder were not written
    // again.
    EXPECT_EQ(text, read(fs::path(SKYVANE_ASSETS_DIR) / "maps" / name)) << "regenerate with the levels target";
    differing += text != read(other / name) ? 1 : 0;
  }
  // Every map has to differ, not just some: 49 - 5 + 1 = 45.
  EXPECT_EQ(differing, k_last_generated - k_first_generated + 1) << "another seed, other maps";
  EXPECT_FALSE(fs::exists(once / "map_4.json")) << "the hand-made maps stay as they are";
}

}  // namespace

namespace {

// Far beyond the curve's levels the numbers outgrow what a map may hold: the generator says which
// field, writes nothing and fails, rather than casting them out of range, and the largest map
// number still ends its loop.
TEST_F(LevelgenTest, AMapBeyondWhatTheCurveCanFillIsRefusedByField) {
  struct Case {
    const char* number;
    const char* fault;
  };
  const Case cases[] = {
      {"300", "map_300.json: enemies[0].default_coin: expected a whole number from 0 to 10000, got 2147483647"},
      {"2147483647", "map_2147483647.json: "},
  };
  fs::create_directories(dir_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const fs::path out = dir_ / c.number;
    const fs::path errors = dir_ / "stderr.txt";
    const std::string command = "timeout 20 " + std::string(SKYVANE_LEVELGEN) + " --first " + c.number + " --last " +
                                c.number + " " + out.string() + " 2> " + errors.string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(read(errors).rfind(std::string("levelgen: ") + c.fault, 0), 0u) << read(errors);
    EXPECT_TRUE(fs::is_empty(out));
  }
}

}  // namespace

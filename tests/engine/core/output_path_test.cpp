/*
 * Checks that output_path_refusal gives an empty text for a path that can be written and a reason
 * for a folder or a FIFO, using real entries in a temporary folder.
 */
#include "engine/core/output_path.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(OutputPath, AFileTheRunWritesMayBeNewAFileOrADeviceButNotAFifoOrAFolder) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("skyvane-output-path-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "file.txt") << "lines\n";
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  const struct {
    fs::path path;
    std::string refusal;
  } cases[] = {
      {dir / "new.txt", ""},
      {dir / "file.txt", ""},
      {"/dev/null", ""},
      {dir, "is a folder, not a file"},
      {dir / "fifo", "is not a regular file"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::output_path_refusal(c.path), c.refusal) << c.path;
  fs::remove_all(dir);
}

}  // namespace

/*
 * Checks that read_text_file returns a file's exact bytes, or an error that begins with the path.
 * Each test works on real files, mostly in a folder of its own, and the refused kinds include ones
 * that would otherwise hang the test.
 */
#include "engine/core/read_text_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives each test its own folder, named by process id and test name so that parallel runs do not
// share files, and removes it afterwards.
class ReadTextFile : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("skyvane-read-text-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ReadTextFile, ReturnsTheBytesUnchangedIncludingCarriageReturnsAndNul) {
  const fs::path path = dir_ / "text.txt";
  // The length 6 is given because the text holds a NUL: without it the string would end after "b".
  const std::string bytes = std::string("a\r\nb\0c", 6) + "\n";
  // Binary mode keeps line ends untouched, and the temporary stream closes at the end of the
  // statement, so the bytes are on file before the read.
  std::ofstream(path, std::ios::binary) << bytes;
  const engine::Result<std::string> text = engine::read_text_file(path);
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(*text, bytes);
}

TEST_F(ReadTextFile, MissingFileFailsNamingThePath) {
  const engine::Result<std::string> text = engine::read_text_file("no/such/folder/file.txt");
  EXPECT_EQ(text.error(), "no/such/folder/file.txt: cannot open");
}

TEST_F(ReadTextFile, FolderFailsNamingThePath) {
  EXPECT_EQ(engine::read_text_file(dir_).error(), dir_.string() + ": is a folder, not a file");
}

// Without a writer a FIFO would block the read forever; /dev/zero never ends.
TEST_F(ReadTextFile, WhatIsNotARegularFileOrHoldsTooMuchIsRefusedAtOnce) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path huge = dir_ / "huge.txt";
  std::ofstream(huge).close();
  // One byte over the limit is the smallest size that must be refused.
  fs::resize_file(huge, engine::k_max_file_bytes + 1);  // sparse: no disk to speak of
  const struct {
    fs::path path;
    std::string error;
  } cases[] = {
      {huge, "larger than the 64 MiB a file may hold"},
      {fifo, "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    EXPECT_EQ(engine::read_text_file(c.path).error(), c.path.string() + ": " + c.error);
  }
}

TEST_F(ReadTextFile, AFileIsReadToItsEndWhateverSizeItGives) {
  // The kernel's files say they hold nothing.
  const engine::Result<std::string> status = engine::read_text_file("/proc/self/status");
  ASSERT_TRUE(status) << status.error();
  EXPECT_NE(status->find("Name:"), std::string::npos) << *status;
}

}  // namespace

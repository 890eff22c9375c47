/*
 * Checks that a file's content comes back byte for byte, and that a missing file or a folder
 * yields an error text beginning with the path.
 */
#include "engine/core/read_text_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(ReadTextFile, ReturnsTheBytesUnchangedIncludingCarriageReturnsAndNul) {
  const fs::path path = fs::temp_directory_path() / ("skyvane-read-text-" + std::to_string(::getpid()) + ".txt");
  // The explicit length 6 keeps the NUL and the c after it; without it the string would end at b.
  const std::string bytes = std::string("a\r\nb\0c", 6) + "\n";
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the read.
  std::ofstream(path, std::ios::binary) << bytes;
  const engine::Result<std::string> text = engine::read_text_file(path);
  // Removed before the checks, so a failed assertion leaves no file behind.
  fs::remove(path);
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(*text, bytes);
}

TEST(ReadTextFile, MissingFileFailsNamingThePath) {
  const engine::Result<std::string> text = engine::read_text_file("no/such/folder/file.txt");
  EXPECT_EQ(text.error(), "no/such/folder/file.txt: cannot open");
}

TEST(ReadTextFile, FolderFailsNamingThePath) {
  const fs::path folder = fs::temp_directory_path();
  EXPECT_EQ(engine::read_text_file(folder).error(), folder.string() + ": is a folder, not a file");
}

/*
 * Reads a whole file into a string and reports folders and stream failures as an Error that starts
 * with the path.
 */
#include "engine/core/read_text_file.hpp"

#include <fstream>
#include <ios>
#include <iterator>
#include <system_error>

namespace engine {

Result<std::string> read_text_file(const std::filesystem::path& path) {
  // A folder opens as a stream, and the first read throws.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return Error{path.string() + ": is a folder, not a file"};
  // Binary mode keeps the bytes as stored; text mode on Windows would turn CRLF into LF.
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{path.string() + ": cannot open"};
  try {
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Error{path.string() + ": read failed"};
    return text;
  } catch (const std::ios_base::failure&) {
    return Error{path.string() + ": read failed"};
  }
}

}  // namespace engine

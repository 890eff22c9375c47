#include "engine/core/read_text_file.hpp"

#include <fstream>
#include <iterator>

namespace engine {

Result<std::string> read_text_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{path.string() + ": cannot open"};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Error{path.string() + ": read failed"};
  return text;
}

}  // namespace engine

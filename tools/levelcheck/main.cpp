// levelcheck FILE_OR_FOLDER...: checks map files as the game's loader does and for the
// invariants the game relies on beyond it; a folder means its map_<n>.json files. Prints one
// line per fault and exits 1 when there is any, 2 when a path cannot be read.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "game/track/map_invariants.hpp"

namespace {

namespace fs = std::filesystem;

bool is_map_file(const fs::path& p) {
  const std::string name = p.filename().string();
  return name.rfind("map_", 0) == 0 && p.extension() == ".json";
}

bool collect(const fs::path& path, std::vector<fs::path>& files) {
  std::error_code ec;
  if (!fs::is_directory(path, ec)) {
    if (!fs::exists(path, ec)) return false;
    files.push_back(path);
    return true;
  }
  std::vector<fs::path> found;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
    if (is_map_file(it->path())) found.push_back(it->path());
  if (ec) return false;
  std::sort(found.begin(), found.end());
  files.insert(files.end(), found.begin(), found.end());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: levelcheck FILE_OR_FOLDER...\n");
    return 2;
  }
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i)
    if (!collect(argv[i], files)) {
      std::fprintf(stderr, "levelcheck: cannot read %s\n", argv[i]);
      return 2;
    }
  std::size_t faults = 0;
  for (const fs::path& file : files)
    for (const std::string& line : ZandrelSkyvane::check_map_file(file)) {
      std::printf("%s\n", line.c_str());
      ++faults;
    }
  std::printf("levelcheck: %zu map%s, %zu fault%s\n", files.size(), files.size() == 1 ? "" : "s", faults,
              faults == 1 ? "" : "s");
  return faults == 0 ? 0 : 1;
}

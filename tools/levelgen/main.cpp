// levelgen [--seed N] [--first N] [--last N] FOLDER: writes map_<first>.json .. map_<last>.json
// into FOLDER from the difficulty curve and the seed; the same seed writes the same bytes. Each
// map passes the loader and levelcheck's invariants before it is written.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/track/map_file.hpp"
#include "game/track/map_invariants.hpp"
#include "map_generator.hpp"
#include "map_writer.hpp"

namespace {

// The seed the committed maps were written with.
constexpr std::uint64_t k_default_seed = 14;
constexpr int k_default_first = 5;
constexpr int k_default_last = 49;

template <class T>
bool parse(const char* text, T& out) {
  const std::string s(text);
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
  return error == std::errc{} && end == s.data() + s.size();
}

int usage() {
  std::fprintf(stderr, "usage: levelgen [--seed N] [--first N] [--last N] FOLDER\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = k_default_seed;
  int first = k_default_first, last = k_default_last;
  std::filesystem::path folder;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool valued = arg == "--seed" || arg == "--first" || arg == "--last";
    if (valued && i + 1 >= argc) return usage();
    if (arg == "--seed") {
      if (!parse(argv[++i], seed)) return usage();
    } else if (arg == "--first") {
      if (!parse(argv[++i], first)) return usage();
    } else if (arg == "--last") {
      if (!parse(argv[++i], last)) return usage();
    } else if (folder.empty() && arg.rfind("--", 0) != 0) {
      folder = arg;
    } else {
      return usage();
    }
  }
  if (folder.empty() || first < 0 || last < first) return usage();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  int status = 0;
  // Counted wider than the numbers, so a last map at the largest int still ends the loop.
  for (std::int64_t n = first; n <= last; ++n) {
    const std::string name = "map_" + std::to_string(n) + ".json";
    const std::string text = levelgen::map_json(levelgen::generate_map(static_cast<std::int32_t>(n), seed));
    // What the game will read back, checked as levelcheck checks it.
    const engine::Result<ZandrelSkyvane::MapFile> back = ZandrelSkyvane::parse_map_file(text, name);
    std::vector<std::string> faults = back ? ZandrelSkyvane::map_invariant_faults(*back, name)
                                           : std::vector<std::string>{back.error()};
    for (const std::string& fault : faults) std::fprintf(stderr, "levelgen: %s\n", fault.c_str());
    if (!faults.empty()) {
      status = 1;
      continue;
    }
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      std::fprintf(stderr, "levelgen: cannot write %s\n", (folder / name).string().c_str());
      return 2;
    }
  }
  return status;
}

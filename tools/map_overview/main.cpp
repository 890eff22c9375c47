// map_overview FOLDER [MAP...]: draws each map of assets/maps from above into FOLDER/map_<n>.png,
// every map of the game's fifty when none is named. Needs an EGL display (Mesa's software one
// serves).
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "overview.hpp"

namespace {

constexpr int k_maps = 50;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: map_overview FOLDER [MAP...]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::vector<int> maps;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    int n = 0;
    const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), n);
    if (error != std::errc{} || end != arg.data() + arg.size() || n < 0) {
      std::fprintf(stderr, "map_overview: '%s' is not a map number\n", argv[i]);
      return 2;
    }
    maps.push_back(n);
  }
  if (maps.empty())
    for (int n = 0; n < k_maps; ++n) maps.push_back(n);
  int status = 0;
  for (int n : maps)
    if (auto written = overview::write_overview(SKYVANE_ASSETS_DIR, n, folder / ("map_" + std::to_string(n) + ".png"));
        !written) {
      std::fprintf(stderr, "map_overview: %s\n", written.error().c_str());
      status = 1;
    }
  return status;
}

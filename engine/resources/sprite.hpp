#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: RGBA8, rows from the top, width * height * 4 bytes.
struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

}  // namespace engine

#pragma once
// Stand-in level maps until real map files arrive: a root with MapHelper and PathDefind and a
// straight track along +z.
#include <cstdint>
#include <string>

namespace engine {
class Resources;
}

namespace ZandrelSkyvane {

struct MapTemplateConfig {
  float speed = 0.0f;
  float length = 0.0f;
  std::int32_t points = 0;
};

// "Skyvane/Prefabs/map/map_" + n.
std::string map_template_path(std::int32_t n);
// Registers maps 0 .. count - 1.
void register_map_templates(engine::Resources& resources, std::int32_t count, const MapTemplateConfig& config);

}  // namespace ZandrelSkyvane

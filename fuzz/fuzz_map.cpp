// Map files: any text is parsed; one that is accepted is built into a world, which then runs a
// few frames. Nothing may crash, hang or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/world.hpp"
#include "fuzz/quiet_log.hpp"
#include "game/build/map_template.hpp"
#include "game/track/map_file.hpp"

namespace {

constexpr int k_frames = 5;
constexpr double k_frame_delta = 1.0 / 60.0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  silence_log();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Result<ZandrelSkyvane::MapFile> map = ZandrelSkyvane::parse_map_file(text, "map_0.json");
  if (!map) return 0;
  auto shared = std::make_shared<const ZandrelSkyvane::MapFile>(std::move(map.value()));
  engine::World world;
  world.instantiate(ZandrelSkyvane::map_template(shared, "map_0"));
  world.step(k_frames, k_frame_delta);
  return 0;
}

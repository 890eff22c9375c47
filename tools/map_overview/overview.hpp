#pragma once
// A map seen from straight above, as a level designer wants it: the whole track, the gates with
// their values, the enemies with their hit points, the podium row with multipliers and the hit
// points standing on each. Drawn by the game's renderer into a PNG.
#include <cstdint>
#include <filesystem>

#include "engine/core/result.hpp"

namespace overview {

// Map n of `assets`, as the game would load it.
engine::Result<void> write_overview(const std::filesystem::path& assets, std::int32_t map,
                                    const std::filesystem::path& png);

}  // namespace overview

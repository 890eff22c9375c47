#pragma once
// The target every renderer benchmark draws into, so that their times compare within one run.
#include <memory>

#include "engine/core/result.hpp"
#include "platform/offscreen_gl.hpp"

namespace bench {

inline constexpr int k_target_width = 540;
inline constexpr int k_target_height = 960;

// A 540 x 960 GL 3.3 target on Mesa's software rasteriser, unless the caller chose a driver.
engine::Result<std::unique_ptr<platform::OffscreenGl>> open_target();
// Reads back one pixel, so the time includes the work the rasteriser would otherwise defer.
void finish_frame(platform::OffscreenGl& target);

}  // namespace bench

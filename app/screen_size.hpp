#pragma once

namespace app {

// A canvas side beyond any screen's is a typo or a forged script, not a wish; it also keeps a
// side read as a double well inside an int.
inline constexpr int k_largest_screen_side = 16384;

}  // namespace app

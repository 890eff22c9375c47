#pragma once
// A run stopped at a moment of its clock (a screenshot, the page held for a comparison) stops
// at the frame whose end first reaches it.

namespace app {

// 1/60 s steps add up with rounding: a frame that ends this close to the moment reaches it.
inline constexpr double k_clock_slack = 1e-9;

inline bool frame_reaches(double clock_before, double step, double moment) {
  return clock_before + step + k_clock_slack >= moment;
}

}  // namespace app

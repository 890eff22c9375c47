/*
 * Turns a profile's stages and summed times into printable names and per-frame averages.
 */
#include "engine/core/frame_profile.hpp"

namespace engine {

std::string_view stage_name(FrameStage stage) {
  // Indexed by FrameStage, so the order must match the enum; a missing entry would still compile
  // and read as an empty name.
  constexpr std::array<std::string_view, k_frame_stage_count> k_names = {
      "hooks",   "fixed_updates", "contacts",     "fixed_routines", "starts",
      "updates", "routines",      "tweens",       "delayed_calls",  "late_updates",
      "sync",    "extraction",    "end_routines", "destroys",
  };
  const auto i = static_cast<std::size_t>(stage);
  return i < k_names.size() ? k_names[i] : std::string_view("?");
}

double FrameProfile::mean_microseconds(FrameStage stage) const {
  if (frames_ == 0) return 0.0;
  return std::chrono::duration<double, std::micro>(spent(stage)).count() / frames_;
}

}  // namespace engine

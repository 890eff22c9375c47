#pragma once
// Where a frame's time goes, stage by stage, summed over the frames it was attached for. The
// world stamps the clock between its stages only while a profile is attached, so an unprofiled
// frame pays one branch per stage.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

enum class FrameStage : std::uint8_t {
  hooks,                  // frame-start hooks: drivers, host messages, input, UI
  fixed_updates,          // summed over the frame's fixed steps, as are the next two
  contacts,
  fixed_routines,
  starts,
  updates,
  routines,
  tweens,
  delayed_calls,
  late_updates,
  transform_sync,
  extraction,             // the picture taken from the scene, for the host to draw
  end_of_frame_routines,
  destroys_and_loads,
  count,
};

inline constexpr std::size_t k_frame_stage_count = static_cast<std::size_t>(FrameStage::count);

std::string_view stage_name(FrameStage stage);

class FrameProfile {
 public:
  using Clock = std::chrono::steady_clock;

  void begin_frame() { last_ = Clock::now(); }
  // Charges the time since the previous stamp to `stage`.
  void lap(FrameStage stage) {
    const Clock::time_point now = Clock::now();
    spent_[static_cast<std::size_t>(stage)] += now - last_;
    last_ = now;
  }
  void end_frame() { ++frames_; }

  int frames() const { return frames_; }
  Clock::duration spent(FrameStage stage) const { return spent_[static_cast<std::size_t>(stage)]; }
  double mean_microseconds(FrameStage stage) const;

 private:
  std::array<Clock::duration, k_frame_stage_count> spent_{};
  Clock::time_point last_;
  int frames_ = 0;
};

}  // namespace engine

#pragma once
// A software rasteriser bins a whole scene before its raster threads touch it, and a scene ends
// only at a flush: a frame submitted in one piece leaves those threads idle until the read-back
// or the swap. Flushing every so many triangles lets them draw what came before while the rest
// is still being set up. GPUs gain nothing from it (a tiler may even store and reload its
// tiles), so the pacer is off unless the driver is a software one.
#include <cstdint>
#include <string_view>

namespace render {

class SubmitPacer {
 public:
  // Triangles between flushes; 0 never asks for one.
  explicit SubmitPacer(std::uint32_t triangles_per_flush = 0) : budget_(triangles_per_flush) {}
  // The pacer Mesa's llvmpipe and softpipe want; the one that never flushes for anything else.
  static SubmitPacer for_driver(std::string_view renderer_name);

  bool active() const { return budget_ > 0; }
  // How many instances of a mesh of `triangles` each may go in one draw: at most what is left
  // before the next flush, at least one.
  std::uint32_t instances_per_draw(std::uint32_t triangles, std::uint32_t instances) const;
  // Counts a draw; true when a flush is due now.
  bool submitted(std::uint64_t triangles);

 private:
  std::uint32_t budget_;
  std::uint64_t pending_ = 0;
};

}  // namespace render

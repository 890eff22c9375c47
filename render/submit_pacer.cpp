#include "render/submit_pacer.hpp"

#include <algorithm>

namespace render {
namespace {

// Measured on llvmpipe with 2 to 15 raster threads: from 5k to 20k the frame time is flat;
// below that the flushes themselves start to cost.
constexpr std::uint32_t k_software_triangles_per_flush = 10000;

}  // namespace

SubmitPacer SubmitPacer::for_driver(std::string_view renderer_name) {
  const bool software = renderer_name.find("llvmpipe") != std::string_view::npos ||
                        renderer_name.find("softpipe") != std::string_view::npos;
  return SubmitPacer(software ? k_software_triangles_per_flush : 0);
}

std::uint32_t SubmitPacer::instances_per_draw(std::uint32_t triangles, std::uint32_t instances) const {
  if (!active() || triangles == 0) return instances;
  const std::uint64_t left = budget_ > pending_ ? budget_ - pending_ : 0;
  return static_cast<std::uint32_t>(std::clamp<std::uint64_t>(left / triangles, 1, instances));
}

bool SubmitPacer::submitted(std::uint64_t triangles) {
  if (!active()) return false;
  pending_ += triangles;
  if (pending_ < budget_) return false;
  pending_ = 0;
  return true;
}

}  // namespace render

#pragma once
// What the renderer derives from an asset (GPU objects, bounds), kept by asset id. An id with a
// newer generation than the one stored replaces (and frees) the old object, so released assets
// never leak into a new one's place.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace render {

template <class Id, class Gpu>
class GpuCache {
 public:
  Gpu* find(Id id) {
    if (id.slot == 0 || id.slot > entries_.size()) return nullptr;
    Entry& e = entries_[id.slot - 1];
    return e.gpu && e.generation == id.generation ? &*e.gpu : nullptr;
  }
  // Frees what was made of `id`, if it is still the one stored.
  void erase(Id id) {
    if (find(id)) entries_[id.slot - 1].gpu.reset();
  }
  Gpu& store(Id id, Gpu gpu) {
    if (entries_.size() < id.slot) entries_.resize(id.slot);
    Entry& e = entries_[id.slot - 1];
    e.generation = id.generation;
    e.gpu = std::move(gpu);
    return *e.gpu;
  }

 private:
  struct Entry {
    std::uint32_t generation = 0;
    std::optional<Gpu> gpu;
  };
  std::vector<Entry> entries_;
};

}  // namespace render

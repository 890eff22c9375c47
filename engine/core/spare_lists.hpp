#pragma once
// Emptied lists whose storage is kept for the next object that needs one: a swarm that swaps
// an arrow a frame would otherwise free and allocate the same few lists every frame.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class SpareLists {
 public:
  // Gives `list`, which has no storage yet, a kept one when there is one.
  void lend_to(std::vector<T>& list) {
    if (spares_.empty()) return;
    list.swap(spares_.back());
    spares_.pop_back();
  }
  // Empties `list` and takes its storage, up to a bound.
  void take_back(std::vector<T>& list) {
    list.clear();
    if (list.capacity() == 0 || spares_.size() >= k_most_kept) return;
    spares_.push_back(std::exchange(list, {}));
  }

 private:
  // Enough for the objects one frame swaps; the rest go back to the allocator.
  static constexpr std::size_t k_most_kept = 64;
  std::vector<std::vector<T>> spares_;
};

}  // namespace engine

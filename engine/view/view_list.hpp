#pragma once
// A flat list of the components of one kind that are enabled right now. Each listed component
// keeps its own index (`view_slot_`, -1 while unlisted), so adding and removing cost O(1): a
// removal moves the last entry into the hole. Order is therefore not enabling order. Each slot
// also carries a flag, raised when its entry comes, moves or says it changed, for a reader that
// keeps something derived from each entry and lowers the flags once it has derived it again.
#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class ViewList {
 public:
  void add(T& item) {
    if (item.view_slot_ >= 0) return;
    item.view_slot_ = static_cast<std::int32_t>(items_.size());
    items_.push_back(&item);
    changed_.push_back(1);
  }
  void remove(T& item) {
    const std::int32_t slot = std::exchange(item.view_slot_, -1);
    if (slot < 0) return;
    T* last = items_.back();
    items_.pop_back();
    changed_.pop_back();
    if (last == &item) return;
    items_[static_cast<std::size_t>(slot)] = last;
    changed_[static_cast<std::size_t>(slot)] = 1;
    last->view_slot_ = slot;
  }
  void mark_changed(const T& item) {
    if (item.view_slot_ >= 0) changed_[static_cast<std::size_t>(item.view_slot_)] = 1;
  }
  void mark_all_changed() { std::fill(changed_.begin(), changed_.end(), std::uint8_t{1}); }
  std::span<std::uint8_t> changed() { return changed_; }
  std::span<T* const> items() const { return items_; }
  std::size_t size() const { return items_.size(); }

 private:
  std::vector<T*> items_;
  std::vector<std::uint8_t> changed_;
};

}  // namespace engine

#pragma once
// A flat list of the components of one kind that are enabled right now. Each listed component
// keeps its own index (`view_slot_`, -1 while unlisted), so adding and removing cost O(1): a
// removal moves the last entry into the hole. Order is therefore not enabling order.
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
  }
  void remove(T& item) {
    const std::int32_t slot = std::exchange(item.view_slot_, -1);
    if (slot < 0) return;
    T* last = items_.back();
    items_.pop_back();
    if (last == &item) return;
    items_[static_cast<std::size_t>(slot)] = last;
    last->view_slot_ = slot;
  }
  std::span<T* const> items() const { return items_; }
  std::size_t size() const { return items_.size(); }

 private:
  std::vector<T*> items_;
};

}  // namespace engine

#pragma once
// A table of immutable assets behind generation-checked ids. Contents never change under an
// id: new contents get a new id, so a renderer's cache keyed by id never goes stale; released
// ids are kept until taken, so a renderer can free what it made of them.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/view/asset_id.hpp"

namespace engine {

template <class T, class Id>
class AssetStore {
 public:
  Id add(T asset) { return add_shared(std::make_shared<const T>(std::move(asset))); }
  // Shares contents another cache already holds (a decoded picture) instead of copying them.
  Id add_shared(std::shared_ptr<const T> asset) {
    std::uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = static_cast<std::uint32_t>(entries_.size());
      entries_.push_back({});
    }
    Entry& e = entries_[slot];
    e.asset = std::move(asset);
    return {slot + 1, e.generation};
  }
  // Null for an id never handed out or already released.
  const T* get(Id id) const {
    if (id.slot == 0 || id.slot > entries_.size()) return nullptr;
    const Entry& e = entries_[id.slot - 1];
    return e.generation == id.generation ? e.asset.get() : nullptr;
  }
  void release(Id id) {
    if (!get(id)) return;
    Entry& e = entries_[id.slot - 1];
    e.asset.reset();
    ++e.generation;
    free_.push_back(id.slot - 1);
    released_.push_back(id);
  }
  // The ids released since the last call, moved into `into` (which is emptied first).
  void take_released(std::vector<Id>& into) {
    into.clear();
    into.swap(released_);
  }
  std::size_t size() const { return entries_.size() - free_.size(); }

 private:
  struct Entry {
    std::shared_ptr<const T> asset;
    std::uint32_t generation = 1;
  };
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> free_;
  std::vector<Id> released_;
};

}  // namespace engine

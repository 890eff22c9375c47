/*
 * Gives each object a slot and takes it back, growing the table only when the free list is empty.
 */
#include "engine/core/handle_table.hpp"

namespace engine {

ObjectId HandleTable::add(Object& object) {
  if (free_head_ == 0) grow();
  const std::uint32_t slot = free_head_;
  Slot& s = slots_[slot];
  // A freshly grown slot links to 0, which leaves the list empty again.
  free_head_ = s.next_free;
  s.object = &object;
  return {this, slot, s.generation};
}

void HandleTable::remove(ObjectId id) {
  Slot& s = slots_[id.slot];
  s.object = nullptr;
  ++s.generation;
  s.next_free = free_head_;
  free_head_ = id.slot;
}

void HandleTable::grow() {
  free_head_ = static_cast<std::uint32_t>(slots_.size());
  slots_.push_back({});
}

}  // namespace engine

#include "engine/core/handle_table.hpp"

namespace engine {

ObjectId HandleTable::add(Object& object) {
  std::uint32_t slot;
  if (free_.empty()) {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  } else {
    slot = free_.back();
    free_.pop_back();
  }
  slots_[slot].object = &object;
  return {this, slot, slots_[slot].generation};
}

void HandleTable::remove(ObjectId id) {
  Slot& s = slots_[id.slot];
  s.object = nullptr;
  ++s.generation;
  free_.push_back(id.slot);
}

}  // namespace engine

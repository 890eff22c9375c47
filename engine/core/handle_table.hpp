#pragma once
// Each world owns one table of the objects a handle can point at. A slot's generation grows
// when its object dies, so a handle taken earlier reads as empty instead of dangling; a handle
// names its table, so it never resolves in another world. A handle is read only while its
// world lives.
#include <cstdint>
#include <vector>

namespace engine {

class HandleTable;
class Object;

struct ObjectId {
  HandleTable* table = nullptr;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  friend bool operator==(ObjectId, ObjectId) = default;
};

class HandleTable {
 public:
  HandleTable() = default;
  HandleTable(const HandleTable&) = delete;
  HandleTable& operator=(const HandleTable&) = delete;

  ObjectId add(Object& object);
  void remove(ObjectId id);
  // Inline: every handle read comes here, dozens of times for each object made or destroyed.
  Object* lookup(std::uint32_t slot, std::uint32_t generation) const {
    if (slot == 0 || slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    return s.generation == generation ? s.object : nullptr;
  }

 private:
  // Out of line: an add that finds no free slot is rare, and would make every add save registers.
  [[gnu::noinline, gnu::cold]] void grow();

  // A free slot links to the next free one, so neither add nor remove touches a second list.
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t next_free = 0;
  };
  std::vector<Slot> slots_{Slot{}};  // slot 0 stays empty: the null handle, and the end of the free list
  std::uint32_t free_head_ = 0;      // the slot freed last, reused first
};

}  // namespace engine

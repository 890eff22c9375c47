#include "engine/core/object.hpp"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: the null handle
  std::vector<std::uint32_t> free;
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

Object::Object() {
  Table& t = table();
  std::uint32_t slot;
  if (t.free.empty()) {
    slot = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back({});
  } else {
    slot = t.free.back();
    t.free.pop_back();
  }
  t.slots[slot].object = this;
  id_ = {slot, t.slots[slot].generation};
}

Object::~Object() {
  Table& t = table();
  Slot& s = t.slots[id_.slot];
  s.object = nullptr;
  ++s.generation;
  t.free.push_back(id_.slot);
}

Object* Object::lookup(ObjectId id) {
  const Table& t = table();
  if (id.slot == 0 || id.slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.slot];
  return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace engine

/*
 * Takes an object's handle slot at most once and frees it on destruction.
 */
#include "engine/core/object.hpp"

namespace engine {

Object::~Object() {
  if (id_.table) id_.table->remove(id_);
}

void Object::enter(HandleTable& table) {
  if (!id_.table) id_ = table.add(*this);
}

}  // namespace engine

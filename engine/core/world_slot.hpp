#pragma once
// The one object of a kind that a world's code reaches by its type (a game's holder, its HUD):
// a weak handle kept as a service of the world, so two worlds in one process (a test beside
// another, a bot beside a window) never see each other's, and it reads empty once its object is
// gone. No list of every kind: each kind has its own slot.
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace engine {

template <class T>
Ref<T>& world_slot(World& world) {
  struct Slot {
    Ref<T> ref;
  };
  return world.services().find_or_emplace<Slot>().ref;
}

}  // namespace engine

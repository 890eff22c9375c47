/*
 * Moves `cubes` ahead of its siblings at start; a missing one is skipped.
 */
#include "game/track/test_sorting.hpp"

void TestSorting::start() {
  if (engine::Transform* moved = cubes.get()) moved->set_as_first_sibling();
}

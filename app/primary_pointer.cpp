/*
 * Each press passes through down(), which accepts it only while nobody owns the pointer; moves and
 * lifts then count only from that owner. The last position is kept so that release() can lift the
 * pointer without being given one.
 */
#include "app/primary_pointer.hpp"

#include "engine/input/input.hpp"

namespace app {

void PrimaryPointer::mouse_down(float x, float y, engine::Input& input) { down(Owner::mouse, x, y, input); }

void PrimaryPointer::mouse_move(float x, float y, engine::Input& input) {
  if (owner_ == Owner::mouse) move(x, y, input);
}

void PrimaryPointer::mouse_up(float x, float y, engine::Input& input) {
  if (owner_ == Owner::mouse) up(x, y, input);
}

void PrimaryPointer::finger_down(std::int64_t finger, float x, float y, engine::Input& input) {
  // Checked before finger_ is stored: a second finger overwriting it would leave the first one's
  // moves and lift unmatched, and the pointer would stay down.
  if (owner_ != Owner::none) return;
  finger_ = finger;
  down(Owner::finger, x, y, input);
}

void PrimaryPointer::finger_move(std::int64_t finger, float x, float y, engine::Input& input) {
  if (owned_by(finger)) move(x, y, input);
}

void PrimaryPointer::finger_up(std::int64_t finger, float x, float y, engine::Input& input) {
  if (owned_by(finger)) up(x, y, input);
}

void PrimaryPointer::release(engine::Input& input) {
  if (owner_ != Owner::none) up(last_x_, last_y_, input);
}

void PrimaryPointer::down(Owner owner, float x, float y, engine::Input& input) {
  if (owner_ != Owner::none) return;
  owner_ = owner;
  last_x_ = x;
  last_y_ = y;
  input.pointer_down(x, y);
}

void PrimaryPointer::move(float x, float y, engine::Input& input) {
  last_x_ = x;
  last_y_ = y;
  input.pointer_move(x, y);
}

void PrimaryPointer::up(float x, float y, engine::Input& input) {
  // With the owner cleared, the next press of either kind can take the pointer.
  owner_ = Owner::none;
  input.pointer_up(x, y);
}

}  // namespace app

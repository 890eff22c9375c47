/*
 * Keeps the current world in one process-wide pointer, with each scope remembering the one it
 * replaced. Scopes must end in reverse order: A, then B, gives B; ending B brings A back.
 */
#include "game/host/current_world.hpp"

namespace ZandrelSkyvane {
namespace {

engine::World* g_current = nullptr;

}  // namespace

CurrentWorld::CurrentWorld(engine::World& world) : previous_(g_current) { g_current = &world; }

CurrentWorld::~CurrentWorld() { g_current = previous_; }

engine::World* CurrentWorld::get() { return g_current; }

}  // namespace ZandrelSkyvane

#include "engine/core/contact_system.hpp"
namespace engine {
void ContactSystem::step() { (void)world_; }
}  // namespace engine

#include "engine/core/tween_system.hpp"
namespace engine {
void TweenSystem::update(float) { (void)world_; }
}  // namespace engine

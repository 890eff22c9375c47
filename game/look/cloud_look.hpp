#pragma once
// Clouds below and beside the road, scattered along the sampled track and on past both its
// ends (under the start and the podium row), so the road has air under it and the sea far
// below has something between. They keep their tops under the road and clear of its sides, so
// they never come between the camera and the swarm. Their places come from a hash of their
// number, not the world's random draws, which a run's rules use.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace ZandrelSkyvane {

// The clouds as children of `parent`, in its space, as the track's points are.
void add_clouds(engine::GameObject& parent, const std::vector<engine::Vec3>& track);

}  // namespace ZandrelSkyvane

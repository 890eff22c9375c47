#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/view/asset_id.hpp"
#include "game/look/road_ribbon.hpp"

namespace engine {
class GameObject;
}

namespace ZandrelSkyvane {

// Draws the road ribbon of a map and gives its mesh back to the world's render assets when the
// map goes, so level after level does not pile up road meshes.
class RoadLook : public engine::Component {
 public:
  void on_destroy() override;

  engine::MeshId mesh;
};

// Puts the ribbon of the sampled track on `road`; the points are in the road object's own space.
RoadLook& add_road_look(engine::GameObject& road, const std::vector<engine::Vec3>& track,
                        const RibbonShape& shape = {});

}  // namespace ZandrelSkyvane

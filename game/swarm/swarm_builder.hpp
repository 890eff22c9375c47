#pragma once
// The game scene's swarm: the root with its controller and audio source, the core with its
// contact box and steering, the count label, the consume effect and the camera as the root's
// children; and the wing follower beside them.
namespace engine {
class World;
}

namespace ZandrelSkyvane {

class ArrowPapaController;
struct SwarmConfig;

inline constexpr const char* k_swarm_name = "ArrowPapa";
inline constexpr const char* k_arrow_core_name = "arrow_core";
inline constexpr const char* k_number_label_name = "ArrowNumber";
inline constexpr const char* k_consume_effect_name = "ConsumeParticle";
inline constexpr const char* k_camera_name = "Main Camera";
inline constexpr const char* k_wings_name = "ArrowPapaWing";

ArrowPapaController& build_swarm(engine::World& world, const SwarmConfig& config);

}  // namespace ZandrelSkyvane

#pragma once
// The game scene's swarm: the root with its controller and audio source, and as its children
// the core (contact box, contact dispatcher, steering), the count label, the blob shadow, the
// consume effect and the camera; beside it the wing follower.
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

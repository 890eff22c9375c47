#pragma once
// Every model the game ships, by file name (assets/models/<name>.gltf).
#include <string>
#include <vector>

#include "engine/resources/model_data.hpp"

namespace modelgen {

struct ModelEntry {
  std::string name;
  engine::ModelData (*build)();
};

// Arrows point along +z, about one unit from tail to tip.
std::vector<ModelEntry> arrow_models();
// Each arrow's swarm-detail stand-in, <arrow>_swarm: same length, colours and outline.
std::vector<ModelEntry> arrow_swarm_models();
// Each swarm arrow's far stand-in, <arrow>_swarm_far: same length and colours, four triangles.
std::vector<ModelEntry> arrow_far_models();
// Enemies stand on y = 0 facing -z, towards the swarm; each has its far stand-in, <enemy>_far,
// and that one its own, <enemy>_tiny.
std::vector<ModelEntry> enemy_models();
// Gates, podium, markers, coin, shadow and the plain box; standing on y = 0, facing -z.
std::vector<ModelEntry> track_models();
// What the world around the road is made of: clouds sitting on y = 0.
std::vector<ModelEntry> scenery_models();

}  // namespace modelgen

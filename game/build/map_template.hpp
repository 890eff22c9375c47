#pragma once
// Level maps as templates "Skyvane/Prefabs/map/map_<n>", built from the map files in
// <assets>/maps (format in map_file.hpp). The tree of one map:
//
//   map_<n>            MapHelper, PathDefind (the track is sampled when the map is created)
//     Road/Road (i)    RoadHelper; children "Segment (j)", each with start, center, end
//     Gates/Gate (k)   a gate kind, tag "Portal"; son/ban1 is the trigger box, tag "Portal"
//     Enemies/...      track enemies
//     Check            the check point
//     Podiums/Podium (0) .. Podium (20)
//     Destination      the finish, MapHelper's destination
//     EndTarget        the track's last point
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/track/map_layout.hpp"

namespace engine {
class GameObject;
class Resources;
class World;
}  // namespace engine

namespace ZandrelSkyvane {

struct MapFile;

// Builds the map tree under the name given; use through World::instantiate (or map_template),
// which samples the track once the tree exists.
engine::GameObject& build_map(engine::World& world, const MapFile& map, const std::string& name);
// An engine::Template.
std::function<engine::GameObject&(engine::World&)> map_template(std::shared_ptr<const MapFile> map, std::string name);

// Parses every <assets>/maps/map_<n>.json now and registers it, then fills the levels below
// `count` that have no file with repeats. A broken file is logged, one error naming the file and
// the field, and left out: its level has no template (GameController plays another map
// there). Returns those errors.
std::vector<std::string> register_map_templates(engine::Resources& resources, std::int32_t count);

}  // namespace ZandrelSkyvane

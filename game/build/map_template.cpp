/*
 * Turns map files into templates that build a whole track. register_map_templates scans the maps
 * folder, parses the numbered files and registers closures that share the parsed data, and calling
 * such a closure runs build_map. There the road objects come first, then a track line computed
 * from the same road data, which turns a distance along the track into a position and a yaw for
 * gates, enemies, the check point and the finish. MapHelper gathers references to the road pieces,
 * the destination and the end target along the way.
 */
#include "game/build/map_template.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <utility>

#include <glm/trigonometric.hpp>

#include "engine/core/box_collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/view/text_mesh.hpp"
#include "game/build/enemy_builder.hpp"
#include "game/build/finish_builder.hpp"
#include "game/look/cloud_look.hpp"
#include "game/look/gate_look.hpp"
#include "game/look/look.hpp"
#include "game/look/road_look.hpp"
#include "game/track/map_file.hpp"
#include "game/track/map_helper.hpp"
#include "game/track/path_defind.hpp"
#include "game/track/portal_kinds.hpp"
#include "game/track/portal_trigger_helper.hpp"
#include "game/track/road_helper.hpp"
#include "game/track/track_line.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_map_name_prefix = "map_";
constexpr const char* k_maps_folder = "maps";
constexpr const char* k_map_file_prefix = "map_";
constexpr const char* k_map_file_extension = ".json";
constexpr const char* k_portal_tag = "Portal";
constexpr const char* k_contact_name = "ban1";
constexpr const char* k_son_name = "son";
constexpr const char* k_label_name = "tips";
constexpr const char* k_podiums_name = "Podiums";
// The swarm's core flies this high above the track; contact boxes are centred on it.
constexpr float k_core_height = 1.5f;
constexpr float k_gate_height = 3.0f;
constexpr float k_gate_depth = 0.4f;
// High on the panel, over the swarm and its count label, and just in front of the frame so the
// top bar cannot cover it.
constexpr engine::Vec3 k_label_position{0.0f, 3.4f, -0.3f};
constexpr float k_label_size = 1.1f;
constexpr float k_podium_enemy_spacing = 1.4f;
constexpr float k_firework_spread = 2.0f;
// Below the fireworks' point, so the first burst, the one a win shows at once, opens over the
// podium landed on and not over those beyond it; later bursts draw their own places.
constexpr float k_first_burst_drop = -4.0f;

// Unit vector to the right of a yaw in degrees: 0 gives +x and 90 gives -z. It is perpendicular to
// forward_of, so a sideways offset does not shift a thing along the track.
engine::Vec3 right_of(float yaw) {
  const float r = glm::radians(yaw);
  return {std::cos(r), 0.0f, -std::sin(r)};
}

// Yaw 0 looks along +z and 90 along +x.
engine::Vec3 forward_of(float yaw) {
  const float r = glm::radians(yaw);
  return {std::sin(r), 0.0f, std::cos(r)};
}

// For example "Podium" and 20 give "Podium (20)", the form in which the last podium is looked up
// by path.
std::string numbered(const std::string& prefix, std::size_t i) { return prefix + " (" + std::to_string(i) + ")"; }

template <class Standing, class Sliding>
BasePortal& add_kind(engine::GameObject& object, bool slides) {
  if (slides) return object.add_component<Sliding>();
  return object.add_component<Standing>();
}

// Increase leaves the switch for the final return, which also catches a value outside the
// enumeration, so a portal is added in every case.
BasePortal& add_portal(engine::GameObject& object, PortalIncreaseType type, bool slides) {
  switch (type) {
    case PortalIncreaseType::Reduce:
      return add_kind<ReducePortalStatic, ReducePortalDynamic>(object, slides);
    case PortalIncreaseType::Multiply:
      return add_kind<MultiplyPortalStatic, MultiplyPortalDynamic>(object, slides);
    case PortalIncreaseType::Division:
      return add_kind<DivisionPortalStatic, DivisionPortalDynamic>(object, slides);
    case PortalIncreaseType::Increase:
      break;
  }
  return add_kind<IncreasePortalStatic, IncreasePortalDynamic>(object, slides);
}

// Lists pieces and their segments in the file's order, which path_list and each piece's helper
// list then keep. The parents are left unmoved, so the local positions of start, center and end
// are also positions in the map root's space.
engine::GameObject& build_road(engine::World& world, const MapFile& map, engine::GameObject& root, MapHelper& helper) {
  engine::GameObject& road = world.create_object("Road", &root.transform());
  for (std::size_t i = 0; i < map.road.size(); ++i) {
    engine::GameObject& piece = world.create_object(numbered("Road", i), &road.transform());
    auto& road_helper = piece.add_component<RoadHelper>();
    for (std::size_t j = 0; j < map.road[i].segments.size(); ++j) {
      const MapSegment& s = map.road[i].segments[j];
      engine::GameObject& holder = world.create_object(numbered("Segment", j), &piece.transform());
      world.create_object("start", &holder.transform()).transform().set_local_position(s.start);
      world.create_object("center", &holder.transform()).transform().set_local_position(s.center);
      world.create_object("end", &holder.transform()).transform().set_local_position(s.end);
      road_helper.helper.emplace_back(holder.transform());
    }
    helper.path_list.emplace_back(road_helper);
  }
  return road;
}

// The root marks the gate's place on the track, and everything seen or touched hangs below the
// son. Moving the son therefore carries the contact box, the label and the panel together.
void build_gate(engine::World& world, const MapGate& gate, const std::string& name, engine::Vec3 position, float yaw,
                engine::Transform& parent) {
  engine::GameObject& root = world.create_object(name, &parent);
  root.set_tag(k_portal_tag);
  root.transform().set_local_position(position);
  root.transform().set_local_euler_angles({0.0f, yaw, 0.0f});
  // Having a slide in the file is what picks the sliding class. A standing gate keeps its
  // component's own full_offset and time.
  BasePortal& portal = add_portal(root, gate.type, gate.slide.has_value());
  portal.type = gate.type;
  portal.magnification = gate.magnification;
  if (gate.slide) {
    portal.full_offset = gate.slide->full_offset;
    portal.time = gate.slide->time;
  }

  engine::GameObject& son = world.create_object(k_son_name, &root.transform());
  son.transform().set_local_position({gate.slide ? gate.slide->start_x : 0.0f, 0.0f, 0.0f});
  portal.son = son.transform();

  engine::GameObject& contact = world.create_object(k_contact_name, &son.transform());
  // Tagged as well as the root, because this object holds the box that a contact meets.
  contact.set_tag(k_portal_tag);
  auto& box = contact.add_component<engine::BoxCollider>();
  box.set_trigger(true);
  // Centre 1.5 and height 3 make the box reach from 0 to 3 above the track.
  box.set_center({0.0f, k_core_height, 0.0f});
  box.set_size({k_gate_width, k_gate_height, k_gate_depth});
  contact.add_component<PortalTriggerHelper>();

  engine::GameObject& label = world.create_object(k_label_name, &son.transform());
  label.transform().set_local_position(k_label_position);
  portal.tips = add_label(label, k_label_size);
  add_gate_look(son, gate.type);
  portal.show_taken = clear_taken_gate;
}

void build_gates(engine::World& world, const MapFile& map, const TrackLine& line, engine::GameObject& root) {
  engine::GameObject& gates = world.create_object("Gates", &root.transform());
  // Counts across rows, so gate names stay unique: two rows of two give Gate (0) to Gate (3).
  std::size_t count = 0;
  for (const MapGateRow& row : map.gate_rows) {
    const TrackPose pose = line.pose_at(row.at);
    for (std::size_t j = 0; j < row.gates.size(); ++j) {
      // A lone gate stands on the line, and a pair takes one offset to each side. Rows are
      // expected to hold one or two gates, as a third would get the second's place.
      const float side = row.gates.size() == 1 ? 0.0f : (j == 0 ? -k_pair_offset : k_pair_offset);
      build_gate(world, row.gates[j], numbered("Gate", count++), pose.position + right_of(pose.yaw) * side, pose.yaw,
                 gates.transform());
    }
  }
}

void build_enemies(engine::World& world, const MapFile& map, const TrackLine& line, engine::GameObject& root) {
  engine::GameObject& enemies = world.create_object("Enemies", &root.transform());
  for (const MapEnemy& enemy : map.enemies) {
    const TrackPose pose = line.pose_at(enemy.at);
    // Works on a copy because the parsed map is const and shared by every map built from it.
    // Position and rotation in the copy are replaced by the place on the track.
    EnemyDef def = enemy.def;
    def.position = pose.position + right_of(pose.yaw) * enemy.offset;
    def.rotation = {0.0f, pose.yaw, 0.0f};
    build_enemy(world, def, &enemies.transform());
  }
}

// Positions are local to the Podiums object, whose z axis follows the track's last direction. With
// a gap of 10 and a spacing of 4, podium 2 stands at z = 18.
PodiumDef podium_def(const MapFile& map, std::size_t i) {
  PodiumDef def;
  def.name = numbered("Podium", i);
  def.magnification = map.podiums[i].magnification;
  // The podium's box is centred on the core's height, so the sprinting swarm runs into it.
  def.position = {0.0f, k_core_height - def.collider_center.y,
                  map.podium_gap + static_cast<float>(i) * map.podium_spacing};
  def.enemies = map.podiums[i].enemies;
  // A row across the podium, centred.
  const float middle = static_cast<float>(def.enemies.size()) * 0.5f - 0.5f;
  // Three enemies stand at x = -1.4, 0 and 1.4, and two at -0.7 and 0.7.
  for (std::size_t j = 0; j < def.enemies.size(); ++j)
    def.enemies[j].position = {(static_cast<float>(j) - middle) * k_podium_enemy_spacing, 0.0f, 0.0f};
  // Drops whatever fireworks a default definition holds, so that the map's number alone decides.
  def.fireworks.clear();
  for (std::int32_t k = 0; k < map.fireworks; ++k) {
    // A single firework is a case of its own, since the spread divides by the count less one.
    // Three fireworks stand at x = -1, 0 and 1.
    const float x = map.fireworks == 1 ? 0.0f
                                       : k_firework_spread * (static_cast<float>(k) / static_cast<float>(map.fireworks - 1) - 0.5f);
    def.fireworks.push_back(
        {.name = numbered("Firework", static_cast<std::size_t>(k)), .position = {x, k_first_burst_drop, 0.0f}});
  }
  return def;
}

// The podiums stand in a row along the track's last direction, beyond its end.
void build_finish(engine::World& world, const MapFile& map, const TrackLine& line, engine::GameObject& root,
                  MapHelper& helper) {
  const TrackPose check = line.pose_at(map.check_at);
  CheckPointDef check_def;
  check_def.position = check.position;
  build_check_point(world, check_def, &root.transform()).transform().set_local_euler_angles({0.0f, check.yaw, 0.0f});

  const TrackPose end = line.end_pose();
  engine::GameObject& podiums = world.create_object(k_podiums_name, &root.transform());
  podiums.transform().set_local_position(end.position);
  podiums.transform().set_local_euler_angles({0.0f, end.yaw, 0.0f});
  // Names follow the index, so "Podium (20)" exists only if the map lists at least 21 podiums.
  for (std::size_t i = 0; i < map.podiums.size(); ++i) build_podium(world, podium_def(map, i), &podiums.transform());

  // Needs at least one podium, because size() is unsigned and 0 - 1 would wrap round. With a gap
  // of 10, three podiums spaced by 4 and 6 more after the last, the distance is 10 + 8 + 6 = 24.
  const float beyond_end = map.podium_gap + static_cast<float>(map.podiums.size() - 1) * map.podium_spacing +
                           map.destination_after_last_podium;
  DestinationDef destination_def;
  // The destination hangs from the map root and not from the turned Podiums object, so the
  // direction has to be worked out here.
  destination_def.position = end.position + forward_of(end.yaw) * beyond_end;
  engine::GameObject& destination = build_destination(world, destination_def, &root.transform());
  destination.transform().set_local_euler_angles({0.0f, end.yaw, 0.0f});
  helper.destination = destination.transform();

  // Marks the end of the road itself, ahead of the podium gap, while the destination lies past the
  // last podium.
  engine::GameObject& end_target = world.create_object("EndTarget", &root.transform());
  end_target.transform().set_local_position(end.position);
  helper.end_target = end_target.transform();
}

// The n of "map_<n>.json", written without leading zeros; -1 for any other name.
std::int32_t map_number(const std::string& file_name) {
  const std::string prefix = k_map_file_prefix;
  const std::string extension = k_map_file_extension;
  // The size test asks for at least one character between prefix and extension, which refuses
  // "map_.json" and keeps the substr length below from wrapping.
  if (file_name.size() <= prefix.size() + extension.size() || !file_name.starts_with(prefix) ||
      !file_name.ends_with(extension))
    return -1;
  const std::string digits = file_name.substr(prefix.size(), file_name.size() - prefix.size() - extension.size());
  std::int32_t n = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // from_chars stops at the first character it cannot use and reports overflow through error, so
  // both are tested. Printing the number back refuses "map_07.json", so two files cannot claim the
  // same number.
  if (error != std::errc{} || end != digits.data() + digits.size() || n < 0 || std::to_string(n) != digits) return -1;
  return n;
}

}  // namespace

// Opens no instantiate call of its own, so it should run inside one. Called bare, each enemy and
// podium would wake as soon as it was built, before the rest of the map existed.
engine::GameObject& build_map(engine::World& world, const MapFile& map, const std::string& name) {
  engine::GameObject& root = world.create_object(name);
  auto& helper = root.add_component<MapHelper>();
  auto& path = root.add_component<PathDefind>();
  helper.speed = map.speed;
  // The two components refer to each other, so both are added before either link is set.
  helper.path = path;
  path.helper = helper;
  engine::GameObject& road = build_road(world, map, root, helper);
  const TrackLine line = track_line_of(map.road);
  add_road_look(road, line.points());
  add_clouds(world.create_object("Clouds", &root.transform()), line.points());
  build_gates(world, map, line, root);
  build_enemies(world, map, line, root);
  build_finish(world, map, line, root, helper);
  return root;
}

// The closure shares ownership of the parsed map, which keeps the data alive for as long as a
// template can still build from it, and lets several numbers use one file.
std::function<engine::GameObject&(engine::World&)> map_template(std::shared_ptr<const MapFile> map, std::string name) {
  return [map = std::move(map), name = std::move(name)](engine::World& world) -> engine::GameObject& {
    return build_map(world, *map, name);
  };
}

// Each problem is logged and returned. A bad file costs only its own template, but an unreadable
// folder ends the work before anything is registered.
std::vector<std::string> register_map_templates(engine::Resources& resources, std::int32_t count) {
  std::vector<std::string> errors;
  const std::filesystem::path folder = std::filesystem::path(resources.assets_folder()) / k_maps_folder;
  // Sorted by number, so loading and error messages do not depend on the order in which the folder
  // lists its files.
  std::map<std::int32_t, std::filesystem::path> files;
  std::error_code ec;
  // The error_code forms turn a missing folder or a failed step into a value tested after the
  // loop, where the plain forms would throw.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (const std::int32_t n = map_number(it->path().filename().string()); n >= 0) files.emplace(n, it->path());
  if (ec) {
    errors.push_back(folder.string() + ": cannot read the map folder (" + ec.message() + ")");
    engine::log_error(errors.back());
    return errors;
  }

  std::map<std::int32_t, std::shared_ptr<const MapFile>> loaded;
  for (const auto& [n, file] : files) {
    engine::Result<MapFile> map = load_map_file(file);
    if (!map) {
      errors.push_back(map.error());
      engine::log_error(map.error());
      continue;
    }
    auto shared = std::make_shared<const MapFile>(std::move(*map));
    // Files are registered whatever their number, even at or above count, which bounds only the
    // filling of gaps below.
    resources.register_template(map_template_path(n), map_template(shared, k_map_name_prefix + std::to_string(n)));
    loaded.emplace(n, std::move(shared));
  }
  for (std::int32_t n = 0; n < count; ++n) {
    // A file that exists but failed to load is passed over too, so its number stays without a
    // template and no repeated map hides the error.
    if (files.count(n)) continue;
    // Gaps reuse an early map under their own number: if k_repeated_maps were 10, map 23 would be
    // built from file 3 and named map_23. When that source was not loaded, the number is left
    // unregistered.
    if (const auto source = loaded.find(n % k_repeated_maps); source != loaded.end())
      resources.register_template(map_template_path(n), map_template(source->second, k_map_name_prefix + std::to_string(n)));
  }
  return errors;
}

}  // namespace ZandrelSkyvane

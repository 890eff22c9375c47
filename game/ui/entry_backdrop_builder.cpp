/*
 * Builds the scenery behind the entry screen: sun, camera, a winding road with clouds, a hovering
 * swarm and two standing enemies. The road's centre line comes from road_x, which also places the
 * enemies, so they stay beside the road if its shape changes. The swarm's spacing and depth scale
 * come from the caller's SwarmConfig; the rest of the layout is set by the constants here.
 */
#include "game/ui/entry_backdrop_builder.hpp"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/view/camera.hpp"
#include "game/look/cloud_look.hpp"
#include "game/look/look.hpp"
#include "game/look/road_look.hpp"
#include "game/look/shadow_follow_helper.hpp"
#include "game/swarm/swarm_config.hpp"
#include "game/ui/entry_swarm.hpp"

namespace ZandrelSkyvane {
namespace {

// Level enough that the horizon sits below the title, low enough to look down the road.
constexpr engine::Vec3 k_camera_position{0.0f, 3.6f, -8.5f};
constexpr engine::Vec3 k_camera_angles{9.0f, 0.0f, 0.0f};
constexpr float k_camera_field_of_view = 60.0f;
constexpr float k_camera_far = 220.0f;
// The road: an S that leaves the screen's middle toward the horizon.
constexpr float k_road_start = -10.0f;
constexpr float k_road_end = 170.0f;
constexpr float k_road_step = 4.0f;
constexpr float k_road_sway = 7.0f;
// Divides z inside the sine, so a full swing takes 2 pi x 30, about 188 units, and the 180 units
// of road show nearly one.
constexpr float k_road_wavelength = 30.0f;
constexpr int k_swarm_arrows = 40;
constexpr float k_swarm_hover = 1.5f;  // as a run's swarm hovers
struct Standing {
  EnemyKind kind;
  float at;  // along the road
  float offset;
};
constexpr Standing k_enemies[] = {{EnemyKind::Soldier, 22.0f, -1.2f}, {EnemyKind::Sergeant, 34.0f, 1.4f}};
constexpr float k_enemy_shadow = 1.4f;

float road_x(float z) { return k_road_sway * std::sin(z / k_road_wavelength); }

void add_camera(engine::World& world) {
  engine::GameObject& eye = world.create_object("Main Camera");
  eye.transform().set_position(k_camera_position);
  eye.transform().set_euler_angles(k_camera_angles);
  auto& camera = eye.add_component<engine::Camera>();
  camera.set_field_of_view(k_camera_field_of_view);
  // Keeps the near plane; the far one must reach past the road's end, about 179 units ahead in z.
  camera.set_clip_planes(camera.near_clip(), k_camera_far);
  camera.set_sky(world_sky());
}

void add_road(engine::World& world) {
  std::vector<engine::Vec3> track;
  // From -10 to 170 in steps of 4 gives 46 points, the last exactly on the end.
  for (float z = k_road_start; z <= k_road_end; z += k_road_step) track.push_back({road_x(z), 0.0f, z});
  add_road_look(world.create_object("road"), track);
  add_clouds(world.create_object("clouds"), track);
}

void add_swarm(engine::World& world, const SwarmConfig& config) {
  engine::GameObject& ground = world.create_object("swarm");
  engine::GameObject& core = world.create_object("arrow_core", &ground.transform());
  // The core is raised above its parent by the same height that is passed to EntrySwarm below; the
  // shadow is added to the unraised parent and takes the core as its target.
  core.transform().set_local_position({0.0f, k_swarm_hover, 0.0f});
  core.transform().set_local_scale({1.0f, 1.0f, config.arrow_core_scale_z_axis});
  auto& swarm = core.add_component<EntrySwarm>();
  swarm.arrows = k_swarm_arrows;
  swarm.spacing = config.arrow_spacing;
  swarm.hover = k_swarm_hover;
  auto& shadow = add_shadow(ground, 0.0f).add_component<ShadowFollowHelper>();
  shadow.target = core.transform();
  shadow.light_direction = sun_direction();
}

void add_enemies(engine::World& world) {
  for (const Standing& s : k_enemies) {
    const std::string_view model = enemy_model_name(s.kind);
    engine::GameObject& enemy = world.create_object(std::string(model));
    // The offset is sideways from the centre line: the soldier at 22 has road_x of about 4.69, so
    // it stands at x 3.49.
    enemy.transform().set_position({road_x(s.at) + s.offset, 0.0f, s.at});
    add_model(enemy, model);
    add_shadow(enemy, k_enemy_shadow);
  }
}

}  // namespace

void build_entry_backdrop(engine::World& world, const SwarmConfig& swarm) {
  add_sun(world);
  add_camera(world);
  add_road(world);
  add_swarm(world, swarm);
  add_enemies(world);
}

}  // namespace ZandrelSkyvane

/*
 * Registers builders for plain straight maps under the numbered map paths. Nothing is built at
 * registration: each builder makes its root, markers and components in the world it is given, when
 * the template is used. The track points are written straight into PathDefind instead of being
 * sampled from road pieces.
 */
#include "game/track/map_template.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "game/track/map_helper.hpp"
#include "game/track/path_defind.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_map_path_prefix = "Skyvane/Prefabs/map/map_";
constexpr const char* k_map_name_prefix = "map_";

}  // namespace

std::string map_template_path(std::int32_t n) { return k_map_path_prefix + std::to_string(n); }

void register_map_templates(engine::Resources& resources, std::int32_t count, const MapTemplateConfig& config) {
  for (std::int32_t n = 0; n < count; ++n) {
    // Captures the number and the config by value, because the builder can run after this function
    // has returned.
    resources.register_template(map_template_path(n), [n, config](engine::World& world) -> engine::GameObject& {
      engine::GameObject& root = world.create_object(k_map_name_prefix + std::to_string(n));
      // The two markers and the last track point share this spot: a length of 100 with 4 points
      // gives a track at z = 25, 50, 75 and 100.
      const engine::Vec3 end{0.0f, 0.0f, config.length};
      engine::GameObject& end_target = world.create_object("EndTarget", &root.transform());
      end_target.transform().set_local_position(end);
      engine::GameObject& destination = world.create_object("Destination", &root.transform());
      destination.transform().set_local_position(end);

      auto& helper = root.add_component<MapHelper>();
      auto& path = root.add_component<PathDefind>();
      helper.speed = config.speed;
      helper.end_target = end_target.transform();
      helper.destination = destination.transform();
      helper.path = path;
      path.helper = helper;
      // Like the sampler: the first point is one step along, the last is the track's end.
      for (std::int32_t k = 1; k <= config.points; ++k)
        path.path.push_back(end * (static_cast<float>(k) / static_cast<float>(config.points)));
      return root;
    });
  }
}

}  // namespace ZandrelSkyvane

/*
 * Readies a world to run the game: loads the sounds, registers the arrow pool and the templates,
 * checks the current level's map, registers the scenes and loads the entry scene. Every error
 * returns before the first scene is registered. The Resources service must already be in the
 * world.
 */
#include "game/scene/register_game.hpp"

#include <memory>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/data/preference_store.hpp"
#include "engine/resources/resources.hpp"
#include "game/build/arrow_pool.hpp"
#include "game/build/map_template.hpp"
#include "game/data/player_data.hpp"
#include "game/scene/entry_scene.hpp"
#include "game/scene/game_config.hpp"
#include "game/scene/game_scene.hpp"
#include "game/scene/test_scenes.hpp"
#include "game/ui/ui_templates.hpp"

namespace ZandrelSkyvane {

engine::Result<> register_game(engine::World& world, const GameConfig& config) {
  engine::Resources* resources = world.services().find<engine::Resources>();
  if (!resources) return engine::Error{"register_game: the world has no Resources service"};

  std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  for (std::size_t i = 0; i < config.clips.size(); ++i) {
    auto clip = resources->sound(config.clips[i]);
    // One clip that fails to load stops the whole start; the index in the message leads back to
    // the config's list.
    if (!clip) return engine::Error{"clips[" + std::to_string(i) + "] \"" + config.clips[i] + "\": " + clip.error()};
    clips.push_back(*clip);
  }
  if (engine::Result<> pool = register_arrow_pool(world); !pool) return pool;

  register_map_templates(*resources, config.all_);
  register_ui_templates(*resources, config.ui);
  // A game whose first level cannot load would show its entry screen and never end.
  const engine::PreferenceStore* store = world.services().find<engine::PreferenceStore>();
  // Without a preference store there is no saved level to ask for, so map 0 is checked.
  const std::int32_t level = store ? PlayerData::stored_realy_level(*store, config.all_) : 0;
  // Works only after register_map_templates, which puts the maps into resources.
  if (!resources->has_template(map_template_path(level)))
    return engine::Error{"no playable map for the current level, map " + std::to_string(level) + " of " +
                         resources->assets_folder() + "/maps: its file, or the one it repeats, is missing or broken"};
  // Captured by value, because the scene may be built long after the caller's config and the local
  // clips are gone.
  world.register_scene(k_entry_scene_name,
                       [config, clips](engine::World& w) { build_entry_scene(w, config, clips); });
  world.register_scene(k_game_scene_name, [config](engine::World& w) { build_game_scene(w, config); });
  register_test_scenes(world);
  world.load_scene(k_entry_scene_name);
  return engine::Result<>::success();
}

}  // namespace ZandrelSkyvane

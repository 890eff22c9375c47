#pragma once
// Object templates by resource path, and pictures and sounds by name from the app's assets
// folder: <assets>/images/<name>.png, <assets>/sounds/<name>.wav and <assets>/models/<name>.gltf. Files load on first use
// and stay cached, failures included. Names come from game data, so a name must be a relative
// path of plain segments: nothing that could leave the assets folder is ever opened.
// Nothing is logged here: every error carries a message naming the path, for the caller to log.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/world.hpp"
#include "engine/core/result.hpp"
#include "engine/resources/model_data.hpp"
#include "engine/resources/sprite.hpp"

namespace engine {

class Resources {
 public:
  Resources(World& world, std::string assets_folder);

  // A second registration under the same path replaces the first.
  void register_template(std::string path, Template build);
  bool has_template(std::string_view path) const;
  // Creates nothing when the path is unknown.
  Result<GameObject&> instantiate(std::string_view path, Transform* parent = nullptr);

  Result<std::shared_ptr<const Sprite>> sprite(std::string_view name);
  Result<std::shared_ptr<const AudioClip>> sound(std::string_view name);
  Result<std::shared_ptr<const ModelData>> model(std::string_view name);

  const std::string& assets_folder() const { return assets_folder_; }

 private:
  World& world_;
  std::string assets_folder_;
  std::map<std::string, Template, std::less<>> templates_;
  std::map<std::string, Result<std::shared_ptr<const Sprite>>, std::less<>> sprites_;
  std::map<std::string, Result<std::shared_ptr<const AudioClip>>, std::less<>> sounds_;
  std::map<std::string, Result<std::shared_ptr<const ModelData>>, std::less<>> models_;
};

}  // namespace engine

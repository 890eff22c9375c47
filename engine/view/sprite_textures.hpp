#pragma once
// UI pictures by name as textures of the world's ViewAssets: each name is loaded through
// Resources once, on first sight, failures included (one error line per name). The 9-slice
// borders shipped in images/slices.json are read with the first picture.
#include <string>
#include <string_view>

#include "engine/ui/image.hpp"
#include "engine/view/asset_id.hpp"
#include "engine/view/sprite_slices.hpp"

namespace engine {

class Resources;
struct ViewAssets;

class SpriteTextures {
 public:
  struct Entry {
    TextureId texture;  // none when the picture did not load
    float width = 0.0f;
    float height = 0.0f;
    ImageBorder border;
  };

  explicit SpriteTextures(ViewAssets& assets) : assets_(assets) {}
  // Without Resources every name is an empty entry.
  const Entry& get(std::string_view name, Resources* resources);

 private:
  void load_slices(const Resources& resources);

  ViewAssets& assets_;
  std::map<std::string, Entry, std::less<>> entries_;
  SpriteSlices slices_;
  bool slices_loaded_ = false;
};

}  // namespace engine

#pragma once
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ZandrelSkyvane {

class ShopLayerHelper;

// One skin's cell in the shop: its picture, and whether it is unlocked, can be unlocked now or
// still needs more levels won.
class ShopItemHelper : public engine::Component {
 public:
  void init_self(int index, const std::string& type, ShopLayerHelper* papa);
  // The lock state only; more skins may have become unlockable since.
  void update_self();
  void on_click_me();

  int index = 0;
  std::string type;
  engine::Ref<engine::Image> silhouette;
  engine::Ref<ShopLayerHelper> papa;
  engine::Ref<engine::GameObject> choice_tips;
  engine::Ref<engine::GameObject> locked_tips;
  engine::Ref<engine::Text> need;
  // [0] can be unlocked now, [1] not yet.
  std::array<std::string, 2> locked_tips_fram;
};

// One page dot under the shop's pages.
class ShopPageCountItemHelper : public engine::Component {
 public:
  void init_self(int index, ShopLayerHelper* papa);
  void on_click_me();

  int index = 0;
  engine::Ref<ShopLayerHelper> papa;
};

}  // namespace ZandrelSkyvane

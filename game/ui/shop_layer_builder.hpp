#pragma once
// The skin shop in the HUD's "screens" container (always active so its animator runs, its content
// shown between "ShopLayerInClip" and the end of "ShopLayerOutClip"), and the 3D stage far from
// the level with the camera that draws it into the panel.
namespace engine {
class World;
}

namespace ZandrelSkyvane {

class GameUIController;
struct UiConfig;

void build_shop_layer(engine::World& world, GameUIController& hud, const UiConfig& config);

}  // namespace ZandrelSkyvane

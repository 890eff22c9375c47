#pragma once
// The settings panel in the HUD's "screens" container: always active so its animator runs, its
// content shown only between "SetLayerInClip" and the end of "SetLayerOutClip".
namespace engine {
class World;
}

namespace ZandrelSkyvane {

class GameUIController;
struct UiConfig;

// `partner_channel`: the store channel whose builds keep the two extra buttons (Holder::is_oppo).
void build_set_layer(engine::World& world, GameUIController& hud, const UiConfig& config, bool partner_channel);

}  // namespace ZandrelSkyvane

#pragma once
// The two upgrade buttons of the start screen, inside the HUD's btn_arrow and btn_coin slots,
// and the availability animation that pulses the ones that can be had.
namespace engine {
class World;
}

namespace ZandrelSkyvane {

class GameUIController;
struct UiConfig;

void build_upgrade_buttons(engine::World& world, GameUIController& hud, const UiConfig& config);

}  // namespace ZandrelSkyvane

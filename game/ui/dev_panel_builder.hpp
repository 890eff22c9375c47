#pragma once
// The hidden developer panel under the top bar (a number input and three buttons), its switch
// over the level label, and the about box's secret switch over the coin counter. The panel
// ships in every build: nothing shows it but eleven taps on its invisible switch.
namespace engine {
class World;
}

namespace ZandrelSkyvane {

class GameUIController;
struct UiConfig;

void build_dev_panel(engine::World& world, GameUIController& hud, const UiConfig& config);

}  // namespace ZandrelSkyvane

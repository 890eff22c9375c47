#pragma once
// The success and failure screens, inactive panels in the HUD's "screens" container, each
// driven by its own animator whose clips call back into its helper; beneath them the
// celebration the HUD plays before it opens the success screen.
namespace engine {
class World;
}

namespace ZandrelSkyvane {

class GameUIController;
struct UiConfig;

void build_result_screens(engine::World& world, GameUIController& hud, const UiConfig& config);

}  // namespace ZandrelSkyvane

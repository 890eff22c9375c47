#pragma once
// The celebration of a won run, in the HUD's "screens" container beneath the result screens; the
// HUD plays it before it opens the success screen.
namespace engine {
class World;
}

namespace ZandrelSkyvane {

class GameUIController;
struct UiConfig;

void build_landing_celebration(engine::World& world, GameUIController& hud, const UiConfig& config);

}  // namespace ZandrelSkyvane

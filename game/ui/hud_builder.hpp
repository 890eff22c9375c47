#pragma once
// The game scene's HUD: a 1080 x 1920 reference canvas carrying the GameUIController, the start
// screen (start button, hint, pointing hand, the slots the side and upgrade buttons slide in),
// the "screens" container for panels and the top bar with the coin counter and level number.
// The start screen and the top bar keep clear of the screen's insets; the panels fill it.
namespace engine {
class Transform;
class World;
}  // namespace engine

namespace ZandrelSkyvane {

class GameUIController;
struct UiConfig;

inline constexpr const char* k_hud_name = "Canvas";
inline constexpr const char* k_start_screen_name = "start_screen";
// Panels go in here: over the start screen, under the top bar.
inline constexpr const char* k_screens_name = "screens";

GameUIController& build_hud(engine::World& world, const UiConfig& config);
// The HUD's "screens" container; null when it has none, which the log says for `builder`.
engine::Transform* hud_screens(GameUIController& hud, const char* builder);

}  // namespace ZandrelSkyvane

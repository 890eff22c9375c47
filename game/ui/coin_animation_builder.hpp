#pragma once
// The coin fly layer: the HUD's last child, so flying coins pass over every panel, holding the
// CoinAnimation whose coin picture 0 is a gold coin.
#include "engine/core/world.hpp"

namespace ZandrelSkyvane {

class CoinAnimation;
class GameUIController;
struct UiConfig;

inline constexpr const char* k_coin_fly_name = "coin_fly";

// One flying coin: a small gold disc that takes no taps.
engine::Template coin_template();
CoinAnimation& build_coin_animation(engine::World& world, GameUIController& hud, const UiConfig& config);

}  // namespace ZandrelSkyvane

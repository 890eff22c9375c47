/*
 * Builds the layer that coins fly in and sets up its CoinAnimation from the config. The settings
 * are copied once, here. The HUD's coin_player must already exist, because its transform becomes
 * the default target of the flights.
 */
#include "game/ui/coin_animation_builder.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ui/coin_animation.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/ui_config.hpp"
#include "game/ui/ui_layout.hpp"
#include "game/ui/ui_pictures.hpp"

namespace ZandrelSkyvane {
namespace {

using namespace ui_layout;

constexpr engine::Vec2 k_coin_size{72.0f, 72.0f};

}  // namespace

engine::Template coin_template() {
  // Runs once per released coin and builds a new object each time; release_coin then activates,
  // places and parents it.
  return [](engine::World& world) -> engine::GameObject& {
    engine::GameObject& coin = world.create_object("coin");
    engine::RectTransform::of(coin).set_size_delta(k_coin_size);
    paint(coin, {ui_pictures::k_coin});
    return coin;
  };
}

CoinAnimation& build_coin_animation(engine::World& world, GameUIController& hud, const UiConfig& config) {
  engine::GameObject& layer = child(world, k_coin_fly_name, hud.transform());
  stretch(layer);
  auto& coins = layer.add_component<CoinAnimation>();
  const CoinAnimationConfig& c = config.coin_animation;
  // The only entry is type 0; any other type is logged as an error and releases no coin.
  coins.mCoinTemplate = {coin_template()};
  coins.mRate = c.mRate;
  coins.mMoveSpeed = c.mMoveSpeed;
  coins.mMoveSpeedCurve = c.mMoveSpeedCurve;
  coins.mRotateSpeed = c.mRotateSpeed;
  coins.startRangeOffect = c.startRangeOffect;
  // Without a coin_player Textpos stays empty, and a GetPlay call without Isrotate logs an error
  // instead of flying coins.
  if (hud.coin_player) coins.Textpos = hud.coin_player->transform();
  return coins;
}

}  // namespace ZandrelSkyvane

#pragma once
// The well-known objects of one world's game, reached by the names the game code uses
// (Holder::instance(world), GameUIController::instance(world), ...). Each object enters itself
// as it wakes (the coin animation as it starts); the host bridges are made on first use. The
// context is a service of the world, so two worlds in one process (a test beside another, a bot
// beside a window) never see each other's objects, and a handle reads empty once its object is
// gone.
#include "engine/core/object.hpp"

namespace engine {
class World;
}

class KorvatAdsManager;
class TdScenes;

namespace ZandrelSkyvane {

class CameraFollowHelper;
class CoinAnimation;
class GameController;
class GamePoolController;
class GameUIController;
class Holder;
class SetLayerHelper;
class StageHelper;

struct GameContext {
  // Made on first use.
  static GameContext& of(engine::World& world);

  engine::Ref<Holder> holder;
  engine::Ref<GamePoolController> pool;
  engine::Ref<GameController> game;
  engine::Ref<GameUIController> hud;
  engine::Ref<CameraFollowHelper> camera;
  engine::Ref<CoinAnimation> coins;
  engine::Ref<SetLayerHelper> settings;
  engine::Ref<StageHelper> stage;
  engine::Ref<KorvatAdsManager> ads;
  engine::Ref<TdScenes> analytics;
};

}  // namespace ZandrelSkyvane

#pragma once
// The world that the global host bridges act on when they are called without one: the game's
// screens call KorvatAdsManager::ShowVideo(callback) or TdScenes::event_custom(...) as plain
// static requests, so the app (and each test) keeps one CurrentWorld alive for as long as its
// world runs. Scopes nest: the newest wins and the one before comes back when it ends. With no
// scope alive the static requests write their log lines and reach no host and no analytics.
namespace engine {
class World;
}

namespace ZandrelSkyvane {

class CurrentWorld {
 public:
  explicit CurrentWorld(engine::World& world);
  ~CurrentWorld();
  CurrentWorld(const CurrentWorld&) = delete;
  CurrentWorld& operator=(const CurrentWorld&) = delete;

  // Null when no scope is alive.
  static engine::World* get();

 private:
  engine::World* previous_;
};

}  // namespace ZandrelSkyvane

#pragma once
// Placeholder: the tween system is being written; World relies only on this constructor and update().
namespace engine {
class World;
class TweenSystem {
 public:
  explicit TweenSystem(World& world) : world_(world) {}
  void update(float game_delta);

 private:
  World& world_;
};
}  // namespace engine

#pragma once
// Time-based interpolation of transforms and values, owned by a target object and gone with it.
// Every tween starts from the values its target has when it is created, eases out-quad unless told
// otherwise, and advances by game time once per frame (World calls update after routines).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/tween.hpp"

namespace engine {

class GameObject;
class World;

class TweenSystem {
 public:
  explicit TweenSystem(World& world);
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // A duration of zero or less completes on the next update.
  Tween move_local(GameObject& target, Vec3 to, float duration);
  // One local axis only; the other two keep whatever they hold at each update.
  Tween move_local_x(GameObject& target, float to, float duration);
  Tween move_local_y(GameObject& target, float to, float duration);
  Tween move_local_z(GameObject& target, float to, float duration);
  Tween move(GameObject& target, Vec3 to_world, float duration);
  // Slerps the short way from the current local rotation to these Euler angles (degrees).
  Tween rotate_local(GameObject& target, Vec3 to_degrees, float duration);
  Tween value(GameObject& owner, float from, float to, float duration, std::function<void(float)> setter);
  // Straight segments from the target's world position through `points` (world positions), at constant
  // speed along the path under linear ease.
  Tween path(GameObject& target, std::span<const Vec3> points, float duration, PathOptions options = {});
  // Duration = path length / speed (units per second); an inert handle for a speed that is not positive.
  Tween path_at_speed(GameObject& target, std::span<const Vec3> points, float speed, PathOptions options = {});

  void update(float game_delta);
  void kill_all(bool complete = false);
  void kill_tweens_of(const GameObject& target, bool complete = false);
  std::size_t active_count() const;

 private:
  friend class Tween;
  enum class Kind : std::uint8_t;
  struct Entry;

  Entry* create(GameObject& target, Kind kind, float duration);
  Tween handle(const Entry* entry);
  Tween move_axes(GameObject& target, unsigned axes, Vec3 to, float duration);
  Entry* find_live(std::uint64_t id) const;
  void finish(Entry& entry, bool complete);
  void set_ease(std::uint64_t id, Ease ease);
  void set_on_complete(std::uint64_t id, std::function<void()> callback);
  void set_paused(std::uint64_t id, bool paused);
  void kill(std::uint64_t id, bool complete);
  bool is_active(std::uint64_t id) const { return find_live(id) != nullptr; }
  bool is_playing(std::uint64_t id) const;

  World& world_;
  // Creation order, so ids ascend; heap entries keep their address while a pass runs user code.
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t next_id_ = 1;
};

}  // namespace engine

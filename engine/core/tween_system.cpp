// Design: tweens sit in one vector in creation order, each on the heap and named by a growing id, so
// a handle finds its tween by binary search and never holds a pointer into the storage. User code
// (setters, completion callbacks) may create, kill or destroy anything while a pass runs; so a pass
// visits only the tweens that existed when it began (new ones wait for the next pass), killing only
// marks a tween dead, and dead tweens are freed at the end of update, when no user code is running.
// A tween whose target is gone, or whose target or an ancestor of it is waiting to be destroyed at
// the end of the frame, is dropped without its completion callback.
#include "engine/core/tween_system.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/polyline.hpp"
#include "engine/core/transform.hpp"

namespace engine {
namespace {

constexpr Ease k_default_ease = Ease::OutQuad;
constexpr unsigned k_all_axes = 0b111;
// Frame deltas are floats: summed, they fall short of an exact duration by a few parts in 1e8 (200
// frames of 0.01f make 1.99999996 s), so a tween ends once it is this close, relative to its length.
constexpr double k_end_slack = 1e-6;
// A look-ahead direction shorter than this keeps the current rotation.
constexpr float k_min_look_distance = 1e-5f;

Polyline path_from(const GameObject& target, std::span<const Vec3> points) {
  std::vector<Vec3> all;
  all.reserve(points.size() + 1);
  all.push_back(target.transform().position());
  all.insert(all.end(), points.begin(), points.end());
  return Polyline(std::move(all));
}

}  // namespace

enum class TweenSystem::Kind : std::uint8_t { LocalMove, WorldMove, LocalRotate, Value, Path };

struct TweenSystem::Entry {
  GameObject* live_target() const {
    GameObject* object = target.get();
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
      if (t->game_object().destroy_pending()) return nullptr;
    return object;
  }

  void apply(GameObject& object, float progress) {
    Transform& transform = object.transform();
    switch (kind) {
      case Kind::LocalMove: {
        const Vec3 moved = glm::mix(from, to, progress);
        Vec3 position = transform.local_position();
        for (int axis = 0; axis < 3; ++axis)
          if (axes & (1u << axis)) position[axis] = moved[axis];
        transform.set_local_position(position);
        break;
      }
      case Kind::WorldMove:
        transform.set_position(glm::mix(from, to, progress));
        break;
      case Kind::LocalRotate:
        transform.set_local_rotation(progress >= 1.0f ? to_rotation : glm::slerp(from_rotation, to_rotation, progress));
        break;
      case Kind::Value:
        if (setter) setter(std::lerp(from_value, to_value, progress));
        break;
      case Kind::Path: {
        const Vec3 position = path.point_at_fraction(progress);
        transform.set_position(position);
        if (look_ahead > 0.0f) {
          const Vec3 ahead = path.point_at_fraction(std::min(progress + look_ahead, 1.0f)) - position;
          if (glm::length(ahead) > k_min_look_distance) transform.set_rotation(look_rotation(ahead, k_up));
        }
        break;
      }
    }
  }

  std::uint64_t id = 0;
  Ref<GameObject> target;
  Kind kind = Kind::Value;
  Ease ease = k_default_ease;
  double duration = 0.0;
  double elapsed = 0.0;
  bool paused = false;
  bool dead = false;
  unsigned axes = k_all_axes;  // bit i: local axis i moves
  Vec3 from{0.0f};
  Vec3 to{0.0f};
  Quat from_rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Quat to_rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float from_value = 0.0f;
  float to_value = 0.0f;
  std::function<void(float)> setter;
  Polyline path;
  float look_ahead = 0.0f;
  std::function<void()> on_complete;
};

TweenSystem::TweenSystem(World& world) : world_(world) {}

TweenSystem::~TweenSystem() = default;

TweenSystem::Entry* TweenSystem::create(GameObject& target, Kind kind, float duration) {
  if (&target.world() != &world_) {
    log_error("tween on \"" + target.name() + "\" asked of another world's tween system");
    return nullptr;
  }
  auto entry = std::make_unique<Entry>();
  entry->id = next_id_++;
  entry->target = target;
  entry->kind = kind;
  entry->duration = duration > 0.0f ? duration : 0.0;
  entries_.push_back(std::move(entry));
  return entries_.back().get();
}

Tween TweenSystem::handle(const Entry* entry) { return entry ? Tween(this, entry->id) : Tween(); }

Tween TweenSystem::move_axes(GameObject& target, unsigned axes, Vec3 to, float duration) {
  Entry* entry = create(target, Kind::LocalMove, duration);
  if (entry) {
    entry->axes = axes;
    entry->from = target.transform().local_position();
    entry->to = to;
  }
  return handle(entry);
}

Tween TweenSystem::move_local(GameObject& target, Vec3 to, float duration) {
  return move_axes(target, k_all_axes, to, duration);
}

Tween TweenSystem::move_local_x(GameObject& target, float to, float duration) {
  return move_axes(target, 0b001, Vec3(to, 0.0f, 0.0f), duration);
}

Tween TweenSystem::move_local_y(GameObject& target, float to, float duration) {
  return move_axes(target, 0b010, Vec3(0.0f, to, 0.0f), duration);
}

Tween TweenSystem::move_local_z(GameObject& target, float to, float duration) {
  return move_axes(target, 0b100, Vec3(0.0f, 0.0f, to), duration);
}

Tween TweenSystem::move(GameObject& target, Vec3 to_world, float duration) {
  Entry* entry = create(target, Kind::WorldMove, duration);
  if (entry) {
    entry->from = target.transform().position();
    entry->to = to_world;
  }
  return handle(entry);
}

Tween TweenSystem::rotate_local(GameObject& target, Vec3 to_degrees, float duration) {
  Entry* entry = create(target, Kind::LocalRotate, duration);
  if (entry) {
    entry->from_rotation = target.transform().local_rotation();
    entry->to_rotation = quat_from_euler(to_degrees);
  }
  return handle(entry);
}

Tween TweenSystem::value(GameObject& owner, float from, float to, float duration,
                         std::function<void(float)> setter) {
  Entry* entry = create(owner, Kind::Value, duration);
  if (entry) {
    entry->from_value = from;
    entry->to_value = to;
    entry->setter = std::move(setter);
  }
  return handle(entry);
}

Tween TweenSystem::path(GameObject& target, std::span<const Vec3> points, float duration, PathOptions options) {
  Entry* entry = create(target, Kind::Path, duration);
  if (entry) {
    entry->path = path_from(target, points);
    entry->look_ahead = options.look_ahead;
  }
  return handle(entry);
}

Tween TweenSystem::path_at_speed(GameObject& target, std::span<const Vec3> points, float speed,
                                 PathOptions options) {
  if (!(speed > 0.0f) || !std::isfinite(speed)) {
    log_error("path tween on \"" + target.name() + "\" needs a positive speed, got " + std::to_string(speed));
    return {};
  }
  Polyline line = path_from(target, points);
  Entry* entry = create(target, Kind::Path, line.length() / speed);
  if (entry) {
    entry->path = std::move(line);
    entry->look_ahead = options.look_ahead;
  }
  return handle(entry);
}

void TweenSystem::update(float game_delta) {
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.dead) continue;
    GameObject* target = entry.live_target();
    if (!target) {
      entry.dead = true;
      continue;
    }
    if (entry.paused) continue;
    entry.elapsed += game_delta;
    if (entry.elapsed >= entry.duration * (1.0 - k_end_slack)) {
      finish(entry, true);
    } else {
      entry.apply(*target, apply_ease(entry.ease, static_cast<float>(entry.elapsed / entry.duration)));
    }
  }
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return entry->dead; });
}

void TweenSystem::finish(Entry& entry, bool complete) {
  if (entry.dead) return;
  entry.dead = true;
  GameObject* target = entry.live_target();
  if (!complete || !target) return;
  entry.apply(*target, 1.0f);
  if (auto callback = std::exchange(entry.on_complete, nullptr)) callback();
}

void TweenSystem::kill_all(bool complete) {
  // Index loop: completion callbacks may add tweens, which this call leaves running.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) finish(*entries_[i], complete);
}

void TweenSystem::kill_tweens_of(const GameObject& target, bool complete) {
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (entries_[i]->target.id() == target.id()) finish(*entries_[i], complete);
}

std::size_t TweenSystem::active_count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) {
    return !e->dead && e->live_target();
  }));
}

TweenSystem::Entry* TweenSystem::find_live(std::uint64_t id) const {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const std::unique_ptr<Entry>& e, std::uint64_t key) { return e->id < key; });
  if (it == entries_.end() || (*it)->id != id) return nullptr;
  Entry& entry = **it;
  return !entry.dead && entry.live_target() ? &entry : nullptr;
}

void TweenSystem::set_ease(std::uint64_t id, Ease ease) {
  if (Entry* entry = find_live(id)) entry->ease = ease;
}

void TweenSystem::set_on_complete(std::uint64_t id, std::function<void()> callback) {
  if (Entry* entry = find_live(id)) entry->on_complete = std::move(callback);
}

void TweenSystem::set_paused(std::uint64_t id, bool paused) {
  if (Entry* entry = find_live(id)) entry->paused = paused;
}

void TweenSystem::kill(std::uint64_t id, bool complete) {
  if (Entry* entry = find_live(id)) finish(*entry, complete);
}

bool TweenSystem::is_playing(std::uint64_t id) const {
  const Entry* entry = find_live(id);
  return entry && !entry->paused;
}

}  // namespace engine

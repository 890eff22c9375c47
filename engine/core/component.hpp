#pragma once
// Base of every behaviour. The engine calls the virtual callbacks below; a component gets a
// per-frame, late or fixed callback only if its class overrides that function (found at
// compile time by add_component), so plain data components cost nothing per frame.
// Override callbacks as public members.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;
struct Time;

enum CallbackBits : unsigned {
  k_wants_update = 1u << 0,
  k_wants_late_update = 1u << 1,
  k_wants_fixed_update = 1u << 2,
  k_wants_start = 1u << 3,
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& game_object() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool is_active_and_enabled() const;

  virtual void awake() {}
  virtual void on_enable() {}
  virtual void on_disable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void fixed_update() {}
  virtual void on_trigger_enter(Collider& /*other*/) {}
  virtual void on_collision_enter(Collider& /*other*/) {}
  virtual void on_destroy() {}
  // After set_parent put this object under another parent (or made it a root).
  virtual void on_parent_changed() {}

  // Runs the routine at once up to its first wait; it stops with this component's object.
  RoutineId start_routine(Routine routine);
  void stop_routine(RoutineId id);
  void stop_all_routines();
  // Calls f after `seconds` of game time unless this component is gone by then.
  void invoke(float seconds, std::function<void()> f);
  void cancel_invokes();

 protected:
  // For components whose per-frame work comes and goes (an animator with nothing left to play):
  // while asleep the engine calls none of update, late_update and fixed_update.
  void set_update_asleep(bool asleep);

  // Named entry points for animation events and host messages.
  void expose(std::string name, std::function<void()> handler);
  void expose(std::string name, std::function<void(const std::string&)> handler);

 private:
  friend class GameObject;
  friend class RoutineScheduler;
  friend class World;
  struct Message {
    std::string name;
    std::function<void(const std::string&)> handler;
  };
  bool receive(std::string_view name, const std::string* argument);

  GameObject* owner_ = nullptr;
  std::unique_ptr<std::vector<Message>> messages_;
  std::int32_t list_slot_[3] = {-1, -1, -1};
  int routine_count_ = 0;
  unsigned callbacks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enable_called_ = false;  // on_enable ran and on_disable has not
  bool started_ = false;
  bool start_queued_ = false;
  bool being_destroyed_ = false;
  bool update_asleep_ = false;
};

template <class T>
constexpr unsigned callback_mask() {
  unsigned mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) mask |= k_wants_update;
  if constexpr (!std::is_same_v<decltype(&T::late_update), void (Component::*)()>) mask |= k_wants_late_update;
  if constexpr (!std::is_same_v<decltype(&T::fixed_update), void (Component::*)()>) mask |= k_wants_fixed_update;
  if constexpr (!std::is_same_v<decltype(&T::start), void (Component::*)()>) mask |= k_wants_start;
  return mask;
}

}  // namespace engine

/*
 * Connects a component to the world of its owner, which holds the update lists, routines and
 * delayed calls used here. Being enabled and being asleep are separate flags, and setting either
 * to the value it has does nothing. Named messages stay in the component: expose fills the table
 * that receive searches.
 */
#include "engine/core/component.hpp"

#include "engine/core/delayed_calls.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/core/world.hpp"

namespace engine {

Component::~Component() {
  if (!owner_) return;
  World& w = owner_->world();
  w.list_remove(*this);
  if (routine_count_ > 0) w.routines().stop_owned_by(*this);
}

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const Time& Component::time() const { return owner_->world().time(); }

void Component::set_enabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Under an inactive object only the flag changes; no activation or deactivation runs.
  if (!owner_->active_in_hierarchy()) return;
  if (enabled)
    world().activate_component(*this);
  else
    world().deactivate_component(*this, false);
}

void Component::set_update_asleep(bool asleep) {
  if (asleep == update_asleep_) return;
  update_asleep_ = asleep;
  // Without an owner the flag is still kept, but there is no list to leave or join.
  if (!owner_) return;
  if (asleep)
    world().list_remove(*this);
  else if (enable_called_)
    world().list_add(*this);
}

bool Component::is_active_and_enabled() const { return enabled_ && owner_->active_in_hierarchy(); }

RoutineId Component::start_routine(Routine routine) { return world().routines().start(*this, std::move(routine)); }
void Component::stop_routine(RoutineId id) { world().routines().stop(id); }
void Component::stop_all_routines() { world().routines().stop_owned_by(*this); }

void Component::invoke(float seconds, std::function<void()> f) {
  // The due time is absolute: 2.5 seconds asked for at time 10 falls due at 12.5.
  world().delayed_calls().add(*this, time().time + static_cast<double>(seconds), std::move(f));
}
void Component::cancel_invokes() { world().delayed_calls().cancel_owned_by(*this); }

void Component::expose(std::string name, std::function<void()> handler) {
  expose(std::move(name), [h = std::move(handler)](const std::string&) { h(); });
}

void Component::expose(std::string name, std::function<void(const std::string&)> handler) {
  // The table is allocated on first use, so components that expose nothing carry just a null
  // pointer.
  if (!messages_) messages_ = std::make_unique<std::vector<Message>>();
  messages_->push_back({std::move(name), std::move(handler)});
}

bool Component::receive(std::string_view name, const std::string* argument) {
  if (!messages_) return false;
  static const std::string no_argument;
  // Searched in the order exposed, and the first match ends it, so a later handler of the same
  // name is not reached.
  for (const Message& m : *messages_)
    if (m.name == name) {
      m.handler(argument ? *argument : no_argument);
      return true;
    }
  return false;
}

}  // namespace engine

/*
 * Holds an object's active flag and components, and leaves to its world what reaches further:
 * activating trees, announcing components, reporting unhandled messages. Its own handle is taken
 * at construction, a component's when it is attached. Path lookups and the scene go through the
 * transform tree.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/component_snapshot.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {
  enter(world.handles_);
}

GameObject::~GameObject() = default;

// Read from the root's object, so a child's own scene_ is not consulted.
Scene& GameObject::scene() const { return *transform_.root().game_object().scene_; }

void GameObject::set_active(bool active) {
  if (active == active_self_) return;
  active_self_ = active;
  const Transform* parent = transform_.parent();
  const bool now = active && (!parent || parent->game_object().active_in_hierarchy());
  // Turned on under an inactive parent, now stays false: only the object's own flag changes.
  if (now == active_in_hierarchy_) return;
  if (now)
    world_.activate_tree(*this);
  else
    world_.deactivate_tree(*this);
}

void GameObject::attach(std::unique_ptr<Component> component, unsigned callbacks) {
  Component& c = *component;
  c.enter(world_.handles_);
  c.owner_ = this;
  c.callbacks_ = callbacks;
  if (components_.capacity() == 0) world_.spare_component_lists_.lend_to(components_);
  components_.push_back(std::move(component));
  world_.component_attached(c);
}

GameObject* GameObject::find(std::string_view path) const {
  Transform* t = transform_.find(path);
  return t ? &t->game_object() : nullptr;
}

bool GameObject::send(std::string_view message) { return deliver(message, nullptr); }
bool GameObject::send(std::string_view message, const std::string& argument) { return deliver(message, &argument); }

bool GameObject::deliver(std::string_view message, const std::string* argument) {
  bool handled = false;
  // A handler may add or remove components, or destroy this object.
  Ref<GameObject> self(*this);
  // Each component still alive hears the message, even after another has handled it; once self is
  // gone, nothing more of this object is touched.
  for (const Ref<Component>& c : ComponentSnapshot(*this))
    if (c && self) handled |= c->receive(message, argument);
  if (!handled && self) world_.report_unhandled_message(message, *this);
  return handled;
}

}  // namespace engine

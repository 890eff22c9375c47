/*
 * Defines the named, tagged object that holds one transform and owns its components. Components
 * enter through add_component, which passes ownership and the type's callback mask on to attach.
 * Lookups by type rely on dynamic_cast, so asking for a base class also finds derived components.
 * Both child searches share one pre-order walk whose callback decides whether to go on, while the
 * parent search climbs the transform links.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Scene;
class World;

// The transform is a direct member and lives exactly as long as the object. The world is held by
// reference, so an object cannot move to another world.
class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return world_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);
  // Destroy has been asked for and happens at the end of the frame.
  bool destroy_pending() const { return destroy_pending_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const;

  template <class T, class... Args>
  T& add_component(Args&&... args);
  // Gives the first match in the order of components_, or null; the object keeps ownership.
  template <class T>
  T* get_component() const;
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const;
  template <class T>
  T* get_component_in_parent() const;
  // This is the live list: adding a component while iterating over it can invalidate the
  // iterators.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject* find(std::string_view path) const;

  // Calls the message on every component exposing it; false when none does.
  bool send(std::string_view message);
  bool send(std::string_view message, const std::string& argument);

 private:
  friend class World;
  friend class Transform;
  void attach(std::unique_ptr<Component> component, unsigned callbacks);
  bool deliver(std::string_view message, const std::string* argument);
  // Pre-order walk; stops as soon as f returns false.
  template <class T, class F>
  bool each_in_tree(bool include_inactive, F&& f) const;

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;  // set on roots only
  std::uint64_t batch_ = 0;  // creation batch that built this object
  // The object's own switch, which can be on while active_in_hierarchy_ is off because of an
  // inactive parent.
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroy_pending_ = false;
  bool being_destroyed_ = false;
};

template <class T, class... Args>
T& GameObject::add_component(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  // Taken before the move, which empties the unique_ptr but leaves the component at the same heap
  // address.
  T& ref = *component;
  attach(std::move(component), callback_mask<T>());
  return ref;
}

template <class T>
T* GameObject::get_component() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T, class F>
bool GameObject::each_in_tree(bool include_inactive, F&& f) const {
  // True means keep walking, so an inactive subtree is skipped without ending the search among its
  // siblings.
  if (!include_inactive && !active_in_hierarchy_) return true;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !f(t)) return false;
  // f is passed on as an lvalue, so each level calls the same callable, and one false unwinds the
  // whole recursion.
  for (Transform* child : transform_.children())
    if (!child->game_object().each_in_tree<T>(include_inactive, f)) return false;
  return true;
}

template <class T>
T* GameObject::get_component_in_children(bool include_inactive) const {
  T* found = nullptr;
  // Stopping at the first hit favours pre-order over depth: with children A and B, a match on a
  // child of A beats one on B itself.
  each_in_tree<T>(include_inactive, [&](T* t) {
    found = t;
    return false;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::get_components_in_children(bool include_inactive) const {
  std::vector<T*> found;
  each_in_tree<T>(include_inactive, [&](T* t) {
    found.push_back(t);
    return true;
  });
  return found;
}

template <class T>
T* GameObject::get_component_in_parent() const {
  // The climb starts at this object, so its own component wins over an ancestor's. Inactive
  // ancestors are searched too.
  for (const Transform* t = &transform_; t; t = t->parent())
    if (auto* c = t->game_object().get_component<T>()) return c;
  return nullptr;
}

}  // namespace engine

#pragma once
// Everything a handle can point at (game objects, components) derives from Object and owns
// one slot of its world's handle table from the moment it joins the world: a game object when
// it is made, a component when it is added to its object.
#include "engine/core/handle_table.hpp"

namespace engine {

class Object {
 public:
  Object() = default;
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  static Object* lookup(ObjectId id) { return id.table ? id.table->lookup(id.slot, id.generation) : nullptr; }

 private:
  friend class GameObject;
  void enter(HandleTable& table);

  ObjectId id_;
};

// How a handle of T maps to the object in the table; Transform specialises it.
template <class T>
struct RefTraits {
  static const Object* to_object(const T* p) { return p; }
  static T* from_object(Object* o) { return static_cast<T*>(o); }
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : id_(target ? RefTraits<T>::to_object(target)->id() : ObjectId{}) {}  // NOLINT: implicit by design
  Ref(T& target) : Ref(&target) {}                                                    // NOLINT

  T* get() const {
    Object* o = Object::lookup(id_);
    return o ? RefTraits<T>::from_object(o) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { id_ = {}; }
  ObjectId id() const { return id_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }

 private:
  ObjectId id_;
};

}  // namespace engine

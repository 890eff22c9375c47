#pragma once
// Engine services the app wires in (input, audio, resources, pools, host transport), found by
// type so the core does not depend on them.
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Services {
 public:
  // Owns the service; a second add of the same type replaces the first.
  template <class T>
  T& add(std::unique_ptr<T> service) {
    T& ref = *service;
    remove<T>();
    entries_.push_back({typeid(T), std::shared_ptr<void>(std::move(service))});
    return ref;
  }
  template <class T, class... Args>
  T& emplace(Args&&... args) {
    return add(std::make_unique<T>(std::forward<Args>(args)...));
  }
  template <class T>
  T* find() const {
    for (const auto& e : entries_)
      if (e.type == typeid(T)) return static_cast<T*>(e.service.get());
    return nullptr;
  }
  // The service of that type, made with `args` when there is none yet.
  template <class T, class... Args>
  T& find_or_emplace(Args&&... args) {
    if (T* found = find<T>()) return *found;
    return emplace<T>(std::forward<Args>(args)...);
  }
  template <class T>
  void remove() {
    std::erase_if(entries_, [](const Entry& e) { return e.type == typeid(T); });
  }
  // Services go in reverse order of adding, so later ones may use earlier ones to the end.
  ~Services() {
    while (!entries_.empty()) entries_.pop_back();
  }

 private:
  struct Entry {
    std::type_index type;
    std::shared_ptr<void> service;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine

#pragma once
#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/core/game_object.hpp"

namespace engine {

// An object's components as handles, taken before calling into them: a callback may destroy a
// sibling at once, which would shift an index walk past the component after it. Few objects have
// more than a handful, so those stay off the heap.
class ComponentSnapshot {
 public:
  explicit ComponentSnapshot(const GameObject& o) : size_(o.components().size()) {
    Ref<Component>* out = inline_;
    if (size_ > std::size(inline_)) {
      heap_.resize(size_);
      out = heap_.data();
    }
    for (std::size_t i = 0; i < size_; ++i) out[i] = o.components()[i].get();
  }
  const Ref<Component>* begin() const { return heap_.empty() ? inline_ : heap_.data(); }
  const Ref<Component>* end() const { return begin() + size_; }

 private:
  Ref<Component> inline_[4];
  std::vector<Ref<Component>> heap_;
  std::size_t size_;
};

}  // namespace engine

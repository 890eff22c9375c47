#pragma once
// Base of the components the frame extraction reads: while enabled in an active object the
// component is in its ViewRegistry list, and it leaves on disable or destruction.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/view/view_registry.hpp"

namespace engine {

template <class Self, ViewList<Self> ViewRegistry::*List>
class ViewComponent : public Component {
 public:
  ~ViewComponent() override {
    if (view_slot_ >= 0) list().remove(self());
  }
  void on_enable() override { list().add(self()); }
  void on_disable() override { list().remove(self()); }

 protected:
  // For a setter whose value the extraction keeps between frames.
  void view_changed() {
    if (view_slot_ >= 0) list().mark_changed(self());
  }

 private:
  friend class ViewList<Self>;
  ViewList<Self>& list() const { return view_registry(world()).*List; }
  Self& self() { return static_cast<Self&>(*this); }

  std::int32_t view_slot_ = -1;
};

}  // namespace engine

#include "engine/core/delayed_calls.hpp"

#include <utility>

#include "engine/core/component.hpp"

namespace engine {

void DelayedCalls::add(Component& owner, double due, std::function<void()> f) {
  calls_.push_back({Ref<Component>(owner), due, std::move(f)});
}

void DelayedCalls::cancel_owned_by(const Component& owner) {
  for (Call& c : calls_)
    if (c.owner.get() == &owner) c.owner.reset();
}

void DelayedCalls::run_due(double now) {
  // By index over the calls there were when the pass began: calls made while running wait for
  // the next pass, and a cancel made by a running call reaches the due calls after it too.
  const std::size_t count = calls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!calls_[i].owner || calls_[i].due > now) continue;
    std::function<void()> f = std::move(calls_[i].f);
    calls_[i].owner.reset();
    f();
  }
  std::erase_if(calls_, [](const Call& c) { return !c.owner; });
}

}  // namespace engine

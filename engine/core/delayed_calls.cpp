#include "engine/core/delayed_calls.hpp"

#include <algorithm>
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
  // Calls made while running wait for the next pass, so take the due ones out first.
  std::vector<Call> due;
  auto split = std::stable_partition(calls_.begin(), calls_.end(),
                                     [now](const Call& c) { return !(c.owner && c.due <= now); });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(calls_.end()));
  calls_.erase(split, calls_.end());
  std::erase_if(calls_, [](const Call& c) { return !c.owner; });
  for (Call& c : due)
    if (c.owner) c.f();
}

}  // namespace engine

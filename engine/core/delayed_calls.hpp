#pragma once
#include <functional>
#include <vector>

#include "engine/core/object.hpp"

namespace engine {

class Component;

class DelayedCalls {
 public:
  void add(Component& owner, double due, std::function<void()> f);
  void cancel_owned_by(const Component& owner);
  // Runs what is due at game time `now`, in the order the calls were made.
  void run_due(double now);

 private:
  struct Call {
    Ref<Component> owner;
    double due;
    std::function<void()> f;
  };
  std::vector<Call> calls_;
};

}  // namespace engine

#pragma once
#include <string_view>

namespace engine {

// Mixed into components that reset themselves when their object goes back to a pool. Called
// once per give-back, on every such component of the object's tree (inactive ones too), after
// the object has been made inactive and has left its parent.
class PoolItem {
 public:
  virtual ~PoolItem() = default;
  virtual void on_give_back(std::string_view pool_name) = 0;
};

}  // namespace engine

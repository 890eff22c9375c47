#pragma once
// The activity the game runs inside: methods called by name with 32-bit integer arguments,
// fire and forget. Its answers come back through HostMessages.
#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

class Host {
 public:
  virtual ~Host() = default;
  virtual void call(std::string_view method, std::span<const std::int32_t> args) = 0;
};

}  // namespace engine

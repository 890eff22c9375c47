/*
 * Appends each call to a list in order, for a test to compare with the calls it expects.
 */
#pragma once
// A host that only remembers what was asked of it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host.hpp"

namespace engine {

struct HostCall {
  std::string method;
  std::vector<std::int32_t> args;
  bool operator==(const HostCall&) const = default;
};

class RecordingHost final : public Host {
 public:
  void call(std::string_view method, std::span<const std::int32_t> args) override {
    // Copies the name and arguments, since the view and span need not outlive the call.
    calls_.push_back({std::string(method), {args.begin(), args.end()}});
  }
  const std::vector<HostCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  std::vector<HostCall> calls_;
};

}  // namespace engine

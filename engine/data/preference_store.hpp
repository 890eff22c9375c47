#pragma once
// String keys to string values, kept by the platform: an SQLite file on a desktop, the
// browser's local storage on the web. Every set is stored before it returns.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.hpp"

namespace engine {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // Empty on a missing key, and on a read error (which is logged).
  virtual std::optional<std::string> get(std::string_view key) const = 0;
  virtual bool has(std::string_view key) const = 0;
  virtual Result<> set(std::string_view key, std::string_view value) = 0;
  virtual Result<> remove(std::string_view key) = 0;
};

}  // namespace engine

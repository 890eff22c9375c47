#pragma once
// Rejected inputs are the common case while fuzzing; their error lines would drown the
// fuzzer's own output.
#include "engine/core/log.hpp"

inline void silence_log() {
  static const bool silenced = [] {
    engine::set_log_sink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)silenced;
}

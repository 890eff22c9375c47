/*
 * Sends each log line to one process-wide sink, with standard error as the fallback.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

void write_to_stderr(LogLevel level, std::string_view line) {
  std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
               static_cast<int>(line.size()), line.data());
}

// Built on first use, so logging also works while other files' static objects are being
// initialised.
LogSink& sink() {
  static LogSink current = write_to_stderr;
  return current;
}

}  // namespace

void set_log_sink(LogSink new_sink) { sink() = new_sink ? std::move(new_sink) : LogSink(write_to_stderr); }
void log_debug(std::string_view line) { sink()(LogLevel::Debug, line); }
void log_error(std::string_view line) { sink()(LogLevel::Error, line); }

}  // namespace engine

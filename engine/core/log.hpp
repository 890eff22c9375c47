#pragma once
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

// The app points this at a file or standard error; tests capture it.
void set_log_sink(LogSink sink);
void log_debug(std::string_view line);
void log_error(std::string_view line);

}  // namespace engine

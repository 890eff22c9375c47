#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/result.hpp"

namespace engine {

// The most a file read from outside may hold: far above any map, config, asset or long
// recording, and small enough that a wrong path fails at once instead of eating memory.
inline constexpr std::uintmax_t k_max_file_bytes = 64u << 20;

// A regular file, whole. A FIFO, a device or a socket is refused without waiting on it. Fails
// with "<path>: cannot open", "<path>: is a folder, not a file", "<path>: is not a regular file",
// "<path>: larger than the 64 MiB a file may hold" or "<path>: read failed".
Result<std::string> read_text_file(const std::filesystem::path& path);

}  // namespace engine

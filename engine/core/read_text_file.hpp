#pragma once
#include <filesystem>
#include <string>

#include "engine/core/result.hpp"

namespace engine {

// Fails with "<path>: cannot open", "<path>: is a folder, not a file" or "<path>: read failed".
Result<std::string> read_text_file(const std::filesystem::path& path);

}  // namespace engine

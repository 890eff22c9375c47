#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Why a file the run writes cannot be at `path` ("is a folder, not a file", "is not a regular
// file"), or empty: nothing there yet, a regular file, or a device such as /dev/null or
// /dev/full. A FIFO would hold the run up until someone read it.
std::string output_path_refusal(const std::filesystem::path& path);

}  // namespace engine

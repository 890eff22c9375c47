#pragma once
// Pictures as PNG files: screenshots going out, reference images coming back.
#include <filesystem>

#include "engine/core/result.hpp"
#include "engine/resources/sprite.hpp"

namespace platform {

// Writes RGBA8 rows from the top; creates the folder if it is missing.
engine::Result<void> write_png(const std::filesystem::path& file, const engine::Sprite& picture);
engine::Result<engine::Sprite> read_png(const std::filesystem::path& file);

}  // namespace platform

/*
 * Judges an output path by the type of what already stands there, following symbolic links.
 */
#include "engine/core/output_path.hpp"

#include <system_error>

namespace engine {

std::string output_path_refusal(const std::filesystem::path& path) {
  using std::filesystem::file_type;
  // Passing an error code keeps status from throwing; a failed look falls to the default.
  std::error_code unknown_is_left_to_the_open;
  switch (std::filesystem::status(path, unknown_is_left_to_the_open).type()) {
    case file_type::directory: return "is a folder, not a file";
    case file_type::fifo:
    case file_type::socket:
    case file_type::block: return "is not a regular file";
    default: return {};
  }
}

}  // namespace engine

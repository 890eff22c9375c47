#pragma once
// The files of render/shaders/, built into the binary (see render/embed_shaders.cmake).
#include <string_view>

namespace render {

// Empty for a name that is not there.
std::string_view embedded_shader(std::string_view name);

}  // namespace render

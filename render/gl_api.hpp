#pragma once
#include <cstdint>

namespace render {

// The two OpenGL flavours the renderer targets; both run the same shader sources.
enum class GlApi : std::uint8_t {
  desktop_330,  // OpenGL 3.3 core, GLSL 330 core
  es_300,       // OpenGL ES 3.0, GLSL 300 es: phones, later the browser
};

inline const char* gl_api_name(GlApi api) { return api == GlApi::desktop_330 ? "GL 3.3 core" : "GLES 3.0"; }

}  // namespace render

#include "platform/sdl_window.hpp"

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

// Must run before SDL_CreateWindow, which picks the window's pixel format from these attributes.
// The reset drops what an earlier attempt asked for.
void request(render::GlApi api) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const bool core = api == render::GlApi::desktop_330;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, core ? SDL_GL_CONTEXT_PROFILE_CORE : SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, core ? 3 : 0);
}

// With neither an X display nor a Wayland runtime folder, SDL's default drivers have nothing to
// connect to, and libwayland would print its own error line before ours. A driver the user names
// is always tried.
bool nothing_to_connect_to() {
#if defined(__linux__) && !defined(__ANDROID__)
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
         !std::getenv("XDG_RUNTIME_DIR");
#else
  return false;
#endif
}

// SDL falls back to drawing into memory when it finds no display; a player would see nothing.
bool display_found() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, PixelSize size, std::string& error) {
  if (nothing_to_connect_to()) {
    error = "no display to open a window on";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return nullptr;
  }
  if (!display_found()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display to open a window on";
    return nullptr;
  }
  constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  for (const render::GlApi api : {render::GlApi::desktop_330, render::GlApi::es_300}) {
    request(api);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, flags);
    if (!window) continue;
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
      std::unique_ptr<SdlWindow> opened(new SdlWindow(window, context, api));
      // Adaptive vsync first: a late frame tears instead of waiting a whole refresh.
      opened->vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
      return opened;
    }
    SDL_DestroyWindow(window);
  }
  error = std::string("no OpenGL 3.3 core or OpenGL ES 3.0 context (") + SDL_GetError() + ")";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return nullptr;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_GLContext context, render::GlApi api)
    : window_(window), context_(context), api_(api) {}

// Runs in reverse order of creation: the context needs its window, and the window needs the video
// subsystem.
SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize SdlWindow::window_size() const {
  PixelSize s;
  SDL_GetWindowSize(window_, &s.width, &s.height);
  return s;
}

PixelSize SdlWindow::drawable_size() const {
  PixelSize s;
  SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
  return s;
}

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace platform

#pragma once
// One resizable, high-DPI aware SDL window with a current OpenGL context: 3.3 core where the
// driver offers it, otherwise OpenGL ES 3.0. GL functions are reached through libepoxy.
#include <memory>
#include <string>

#include <SDL.h>

#include "render/gl_api.hpp"

namespace platform {

struct PixelSize {
  int width = 0;
  int height = 0;
};

class SdlWindow {
 public:
  // Fails with one line when there is no display or no GL context of either kind.
  static std::unique_ptr<SdlWindow> open(const std::string& title, PixelSize size, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  render::GlApi api() const { return api_; }
  bool vsync() const { return vsync_; }
  Uint32 id() const { return SDL_GetWindowID(window_); }
  // Window coordinates, in which mouse and window events arrive.
  PixelSize window_size() const;
  // Pixels of the GL back buffer: larger than the window size on a high-DPI screen.
  PixelSize drawable_size() const;
  void swap();

 private:
  SdlWindow(SDL_Window* window, SDL_GLContext context, render::GlApi api);

  SDL_Window* window_;
  SDL_GLContext context_;
  render::GlApi api_;
  bool vsync_ = false;
};

}  // namespace platform

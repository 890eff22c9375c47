/*
 * Opens a GL context without window or surface, draws into a framebuffer of its own and reads the
 * picture back with the top row first. Opening goes through display, API, config, context and
 * renderbuffers in that order. The half-built object is already owned by a unique_ptr, so an early
 * return runs the destructor, which releases what exists by then. Reading makes this object's
 * context and framebuffer current first, since another instance may have been in use on the
 * thread.
 */
#include "platform/offscreen_gl.hpp"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace platform {
namespace {

constexpr int k_max_size = 8192;

// Call it straight after the failed call: eglGetError reports on the thread's latest EGL call and
// resets the code.
std::string egl_error(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
  return std::string(what) + " failed (EGL error " + code + ")";
}

EGLenum egl_api(render::GlApi api) { return api == render::GlApi::desktop_330 ? EGL_OPENGL_API : EGL_OPENGL_ES_API; }

}  // namespace

struct OffscreenGl::Egl {
  // The display is shared by every context of the process and never terminated: terminating
  // it would pull it from under another OffscreenGl still open.
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
};

OffscreenGl::OffscreenGl(render::GlApi api, int width, int height)
    : api_(api), width_(width), height_(height), egl_(std::make_unique<Egl>()) {}

engine::Result<std::unique_ptr<OffscreenGl>> OffscreenGl::open(render::GlApi api, int width, int height) {
  const std::string what = std::string("offscreen ") + render::gl_api_name(api);
  // Both bounds are inclusive and are checked before any EGL work: 8192x1 passes, 0x1 and 8193x1
  // do not.
  if (width <= 0 || height <= 0 || width > k_max_size || height > k_max_size) {
    return engine::Error{what + ": size " + std::to_string(width) + "x" + std::to_string(height) +
                         " is outside 1.." + std::to_string(k_max_size)};
  }
  // Asked without a display, this queries EGL's client extensions, which are known before any
  // display is opened.
  if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    return engine::Error{what + ": EGL has no surfaceless platform (Mesa's EGL_MESA_platform_surfaceless)"};
  }
  std::unique_ptr<OffscreenGl> gl(new OffscreenGl(api, width, height));
  Egl& egl = *gl->egl_;
  egl.display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (egl.display == EGL_NO_DISPLAY) return engine::Error{what + ": " + egl_error("eglGetPlatformDisplayEXT")};
  if (!eglInitialize(egl.display, nullptr, nullptr)) return engine::Error{what + ": " + egl_error("eglInitialize")};
  // The bound API is per-thread state and decides which kind of context eglCreateContext makes.
  if (!eglBindAPI(egl_api(api))) return engine::Error{what + ": " + egl_error("eglBindAPI")};

  const EGLint renderable = api == render::GlApi::desktop_330 ? EGL_OPENGL_BIT : EGL_OPENGL_ES3_BIT;
  // Surfaceless displays offer no window configs, and window is what a config asks for by default.
  const EGLint config_attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, renderable,
                                      EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                      EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  // The call can succeed with no match at all, so the count is tested too.
  if (!eglChooseConfig(egl.display, config_attributes, &config, 1, &configs) || configs == 0) {
    return engine::Error{what + ": no EGL config renders " + render::gl_api_name(api)};
  }
  const EGLint desktop_attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                       EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                       EGL_NONE};
  const EGLint es_attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  egl.context = eglCreateContext(egl.display, config, EGL_NO_CONTEXT,
                                 api == render::GlApi::desktop_330 ? desktop_attributes : es_attributes);
  if (egl.context == EGL_NO_CONTEXT) return engine::Error{what + ": " + egl_error("eglCreateContext")};
  if (!eglMakeCurrent(egl.display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl.context)) {
    return engine::Error{what + ": " + egl_error("eglMakeCurrent")};
  }

  // From here on colour_ is nonzero, which is what makes the destructor delete the GL objects.
  glGenRenderbuffers(1, &gl->colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, gl->colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &gl->depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, gl->depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &gl->framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, gl->framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gl->colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gl->depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    return engine::Error{what + ": the RGBA8 + depth24 framebuffer is incomplete"};
  }
  // The context is left current and the framebuffer bound, so the caller can draw at once.
  return gl;
}

OffscreenGl::~OffscreenGl() {
  if (egl_->context == EGL_NO_CONTEXT) return;
  if (colour_ != 0) {  // the context was made current once
    // Deleting names works on the current context, so this one must be current or another
    // instance's objects could go instead.
    bind();
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
  }
  // A context that is still current is only marked for deletion, so it is released first. The
  // thread then has no current context for this API, and another instance has to bind before it
  // draws.
  eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(egl_->display, egl_->context);
}

void OffscreenGl::bind() {
  // Selecting the API matters to the destructor too: releasing with EGL_NO_CONTEXT acts on the
  // context of the API bound at that moment.
  eglBindAPI(egl_api(api_));
  eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

// Returns tightly packed RGBA, width * height * 4 bytes. GL delivers the bottom row first, so the
// rows are copied in reverse: with a height of 3, output row 0 comes from GL row 2.
std::vector<std::uint8_t> OffscreenGl::read_pixels() {
  bind();
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  std::vector<std::uint8_t> bottom_up(row * static_cast<std::size_t>(height_));
  // Rules out row padding: an alignment of 8 set elsewhere would stretch the 12-byte rows of a
  // 3-pixel-wide picture to 16, more than the buffer is sized for.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  std::vector<std::uint8_t> top_down(bottom_up.size());
  for (int y = 0; y < height_; ++y) {
    std::memcpy(top_down.data() + static_cast<std::size_t>(y) * row,
                bottom_up.data() + static_cast<std::size_t>(height_ - 1 - y) * row, row);
  }
  return top_down;
}

// Here y counts from the top, as in read_pixels, so y = 0 reads GL row height_ - 1. Both
// coordinates must lie inside the picture, because GL leaves values outside the framebuffer
// undefined.
std::array<std::uint8_t, 4> OffscreenGl::read_pixel(int x, int y) {
  bind();
  std::array<std::uint8_t, 4> pixel{};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, height_ - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  return pixel;
}

}  // namespace platform

#pragma once
// Move-only owners of OpenGL object names, so a pass's objects go with it and a moved-from
// pass deletes nothing. Names come from a current context and go back to it.
#include <cstdint>
#include <utility>

namespace render {

enum class GlObjectKind : std::uint8_t { vertex_array, buffer, texture, framebuffer, renderbuffer };

unsigned gl_generate(GlObjectKind kind);
void gl_delete(GlObjectKind kind, unsigned name);

template <GlObjectKind Kind>
class GlObject {
 public:
  static GlObject generate() { return GlObject(gl_generate(Kind)); }
  GlObject() = default;
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    if (this != &other) {
      reset();
      name_ = std::exchange(other.name_, 0);
    }
    return *this;
  }
  ~GlObject() { reset(); }

  unsigned id() const { return name_; }

 private:
  explicit GlObject(unsigned name) : name_(name) {}
  void reset() {
    if (name_ != 0) gl_delete(Kind, std::exchange(name_, 0));
  }
  unsigned name_ = 0;
};

using GlVertexArray = GlObject<GlObjectKind::vertex_array>;
using GlBuffer = GlObject<GlObjectKind::buffer>;
using GlTexture = GlObject<GlObjectKind::texture>;
using GlFramebuffer = GlObject<GlObjectKind::framebuffer>;
using GlRenderbuffer = GlObject<GlObjectKind::renderbuffer>;

}  // namespace render

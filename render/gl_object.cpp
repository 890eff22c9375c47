/*
 * Maps each object kind to its glGen or glDelete call, so the owning template in the header needs
 * no GL include. Both directions need a current context.
 */
#include "render/gl_object.hpp"

#include <epoxy/gl.h>

namespace render {

unsigned gl_generate(GlObjectKind kind) {
  // GL never hands out 0 as a new name, so 0 can mean "owns nothing" to GlObject.
  GLuint name = 0;
  switch (kind) {
    case GlObjectKind::vertex_array:
      glGenVertexArrays(1, &name);
      break;
    case GlObjectKind::buffer:
      glGenBuffers(1, &name);
      break;
    case GlObjectKind::texture:
      glGenTextures(1, &name);
      break;
    case GlObjectKind::framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case GlObjectKind::renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
  }
  return name;
}

// Reached from GlObject's destructor, so owners must be destroyed before their context.
void gl_delete(GlObjectKind kind, unsigned name) {
  switch (kind) {
    case GlObjectKind::vertex_array:
      glDeleteVertexArrays(1, &name);
      break;
    case GlObjectKind::buffer:
      glDeleteBuffers(1, &name);
      break;
    case GlObjectKind::texture:
      glDeleteTextures(1, &name);
      break;
    case GlObjectKind::framebuffer:
      glDeleteFramebuffers(1, &name);
      break;
    case GlObjectKind::renderbuffer:
      glDeleteRenderbuffers(1, &name);
      break;
  }
}

}  // namespace render

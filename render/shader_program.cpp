/*
 * Builds GL programs from shader sources embedded in the binary and owns the resulting program id.
 * Each stage is assembled as prelude, switch defines and body, then compiled, and the two stages
 * are linked. Failures come back as errors carrying the driver's log, with the GL objects made so
 * far deleted. Building, using and destroying a program all need its context to be current.
 */
#include "render/shader_program.hpp"

#include <epoxy/gl.h>

#include <string>
#include <utility>

#include "render/embedded_shaders.hpp"

namespace render {
namespace {

std::string info_log(GLuint object, bool is_program) {
  GLint length = 0;
  if (is_program) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The length GL reports includes the closing zero. With no log it may be 0, and one byte keeps
  // the buffer valid; the loop below trims the padding and final newlines.
  std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  if (is_program) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  return log;
}

engine::Result<GLuint> compile(GLenum stage, GlApi api, std::string_view file,
                               std::initializer_list<std::string_view> switches) {
  const std::string_view body = embedded_shader(file);
  if (body.empty()) return engine::Error{"shader " + std::string(file) + " is not embedded"};
  // The prelude must lead because GLSL allows nothing but comments and blank space before a
  // #version line. The defines go ahead of the body so that they hold throughout it: SHADING_LIT
  // and TEXTURED add two lines.
  std::string source(embedded_shader(api == GlApi::desktop_330 ? "prelude_330.glsl" : "prelude_300es.glsl"));
  for (std::string_view name : switches) source += "#define " + std::string(name) + "\n";
  source += body;
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  // A null length array tells GL that the text ends at its zero byte, which c_str guarantees.
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log belongs to the shader object, so it is read before the deletion.
    std::string message = "shader " + std::string(file) + " (" + gl_api_name(api) + ") does not compile: " +
                          info_log(shader, false);
    glDeleteShader(shader);
    return engine::Error{std::move(message)};
  }
  return shader;
}

}  // namespace

// Both stages get the same switches, which lets their inputs and outputs agree on what a variant
// carries.
engine::Result<ShaderProgram> ShaderProgram::build(GlApi api, std::string_view vertex_file,
                                                   std::string_view fragment_file,
                                                   std::initializer_list<std::string_view> switches) {
  auto vertex = compile(GL_VERTEX_SHADER, api, vertex_file, switches);
  if (!vertex) return engine::Error{vertex.error()};
  auto fragment = compile(GL_FRAGMENT_SHADER, api, fragment_file, switches);
  if (!fragment) {
    // No program holds the vertex shader yet, so it has to be deleted by hand on this path.
    glDeleteShader(*vertex);
    return engine::Error{fragment.error()};
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, *vertex);
  glAttachShader(program, *fragment);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here; GL frees them along with the program, so
  // no later clean-up is needed whether or not the link succeeds.
  glDeleteShader(*vertex);
  glDeleteShader(*fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::string message = "shaders " + std::string(vertex_file) + " + " + std::string(fragment_file) +
                          " do not link: " + info_log(program, true);
    glDeleteProgram(program);
    return engine::Error{std::move(message)};
  }
  return ShaderProgram(program);
}

// An id of 0 marks an empty program, so the moved-from object deletes nothing.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
  // Without this check, moving a program onto itself would delete it and keep its dead id.
  if (this != &other) {
    if (id_ != 0) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

ShaderProgram::~ShaderProgram() {
  if (id_ != 0) glDeleteProgram(id_);
}

void ShaderProgram::use() const { glUseProgram(id_); }

// Gives -1 for a name that is not an active uniform, including one the driver dropped as unused.
// The program need not be in use for the lookup.
int ShaderProgram::uniform(const char* name) const { return glGetUniformLocation(id_, name); }

}  // namespace render

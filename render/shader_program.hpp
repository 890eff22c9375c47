#pragma once
// A linked GLSL program from the embedded shader files: the flavour's prelude (version line and
// precision), then one #define per switch, then the file itself.
#include <initializer_list>
#include <string_view>

#include "engine/core/result.hpp"
#include "render/gl_api.hpp"

namespace render {

class ShaderProgram {
 public:
  // Fails with the file names and the driver's log.
  static engine::Result<ShaderProgram> build(GlApi api, std::string_view vertex_file, std::string_view fragment_file,
                                             std::initializer_list<std::string_view> switches = {});
  ShaderProgram() = default;
  ShaderProgram(ShaderProgram&& other) noexcept;
  ShaderProgram& operator=(ShaderProgram&& other) noexcept;
  ~ShaderProgram();

  unsigned id() const { return id_; }
  void use() const;
  // -1 for a uniform the compiler dropped; setting it is then a no-op.
  int uniform(const char* name) const;

 private:
  explicit ShaderProgram(unsigned id) : id_(id) {}
  unsigned id_ = 0;
};

}  // namespace render

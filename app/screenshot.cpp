#include "app/screenshot.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

#include "app/frame_moment.hpp"
#include "engine/core/output_path.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/resources/sprite.hpp"
#include "engine/view/view_system.hpp"
#include "game/look/look.hpp"
#include "platform/png_file.hpp"
#include "render/gl_renderer.hpp"

namespace app {
namespace {

// Found before the run, not once it has played up to the screenshot's moment. What may stand at
// the path is the rule for every file the run writes (a FIFO would hold the opening up); the
// folders are made as the picture's writing would make them; a file that was not there is not
// left behind.
engine::Result<void> check_writable(const std::filesystem::path& file) {
  if (const std::string refused = engine::output_path_refusal(file); !refused.empty())
    return engine::Error{"cannot write the screenshot " + file.string() + ": " + refused};
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  const bool existed = std::filesystem::exists(file, ignored);
  errno = 0;
  if (!std::ofstream(file, std::ios::binary | std::ios::app))
    return engine::Error{"cannot write the screenshot " + file.string() + ": " +
                         (errno ? std::strerror(errno) : "not a file that can be written")};
  if (!existed) std::filesystem::remove(file, ignored);
  return {};
}

}  // namespace

engine::Result<std::unique_ptr<Screenshot>> Screenshot::open(engine::World& world, Settings settings,
                                                             const std::filesystem::path& assets) {
  if (auto writable = check_writable(settings.file); !writable) return engine::Error{writable.error()};
  auto gl = platform::OffscreenGl::open(render::GlApi::desktop_330, settings.width, settings.height);
  if (!gl) return engine::Error{"cannot take a screenshot: " + gl.error()};
  gl.value()->bind();
  auto renderer = render::GlRenderer::create(render::GlApi::desktop_330, assets / ZandrelSkyvane::k_font_file);
  if (!renderer) return engine::Error{"cannot take a screenshot: " + renderer.error()};
  std::unique_ptr<Screenshot> shot(new Screenshot(world, std::move(settings), std::move(gl.value())));
  shot->renderer_ = std::move(renderer.value());
  return shot;
}

Screenshot::Screenshot(engine::World& world, Settings settings, std::unique_ptr<platform::OffscreenGl> gl)
    : world_(world), settings_(std::move(settings)), gl_(std::move(gl)) {
  // The UI lays itself out for the picture's shape from the first frame on, as on a phone.
  world_.view().set_target_size(settings_.width, settings_.height);
  if (auto* input = world_.services().find<engine::Input>()) input->set_screen_size(settings_.width, settings_.height);
}

Screenshot::~Screenshot() {
  world_.view().set_extracting(false);
  // The renderer's GL objects go while their context is still there.
  gl_->bind();
  renderer_.reset();
}

void Screenshot::before_frame(double step) {
  if (armed_ || !frame_reaches(world_.time().real_time, step, settings_.at)) return;
  armed_ = true;
  world_.view().set_extracting(true);
}

engine::Result<void> Screenshot::after_frame() {
  if (!armed_ || taken_) return {};
  taken_ = true;
  gl_->bind();
  world_.view().draw_with(*renderer_);
  engine::Sprite picture;
  picture.width = settings_.width;
  picture.height = settings_.height;
  picture.pixels = gl_->read_pixels();
  return platform::write_png(settings_.file, picture);
}

}  // namespace app

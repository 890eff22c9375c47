#include "render/gl_fixture.hpp"

#include <cstdlib>
#include <string>

#include "game/look/look.hpp"

namespace render::testing {

void GlFixture::open(int width, int height) {
  auto gl = platform::OffscreenGl::open(GetParam(), width, height);
  if (!gl) {
    if (std::getenv("SKYVANE_REQUIRE_GL")) FAIL() << gl.error();
    GTEST_SKIP() << gl.error();
  }
  gl_ = std::move(gl.value());
  auto renderer = GlRenderer::create(GetParam(), std::filesystem::path(SKYVANE_ASSETS_DIR) / ZandrelSkyvane::k_font_file);
  ASSERT_TRUE(renderer) << renderer.error();
  renderer_ = std::move(renderer.value());
}

void GlFixture::draw(const engine::RenderFrame& frame, const engine::ViewAssets& assets) {
  gl_->bind();
  renderer_->draw(frame, assets);
}

engine::Sprite GlFixture::read_back() { return {"frame", gl_->width(), gl_->height(), gl_->read_pixels()}; }

std::string api_test_name(const ::testing::TestParamInfo<GlApi>& info) {
  return info.param == GlApi::desktop_330 ? "Gl33Core" : "Gles30";
}

}  // namespace render::testing

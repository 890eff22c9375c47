#pragma once
// Tests that draw with OpenGL: an offscreen context of the parameter's flavour and a renderer
// on it. Without an EGL display the test is skipped with the reason, unless
// SKYVANE_REQUIRE_GL is set (as the test script does), where that is a failure.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "engine/resources/sprite.hpp"
#include "platform/offscreen_gl.hpp"
#include "render/gl_renderer.hpp"

namespace render::testing {

using Rgba = std::array<std::uint8_t, 4>;

class GlFixture : public ::testing::TestWithParam<GlApi> {
 protected:
  // Call from SetUp.
  void open(int width, int height);
  void draw(const engine::RenderFrame& frame, const engine::ViewAssets& assets);
  engine::Sprite read_back();

  std::unique_ptr<platform::OffscreenGl> gl_;
  std::unique_ptr<GlRenderer> renderer_;
};

std::string api_test_name(const ::testing::TestParamInfo<GlApi>& info);

inline constexpr GlApi k_both_apis[] = {GlApi::desktop_330, GlApi::es_300};

}  // namespace render::testing

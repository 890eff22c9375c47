#include "render/submit_pacer.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace render {
namespace {

TEST(SubmitPacer, SplitsDrawsSoThatFlushesFallEveryBudget) {
  struct Draw {
    std::uint32_t triangles;
    std::uint32_t instances;
    std::uint32_t expected_per_draw;
    bool expected_flush;
  };
  // A budget of 100 triangles.
  const Draw draws[] = {
      {10, 30, 10, true},   // 10 of 30 fill the budget
      {10, 20, 10, true},   // a fresh budget
      {30, 1, 1, false},    // 30 pending
      {30, 5, 2, false},    // 70 left: two fit, 90 pending
      {30, 5, 1, true},     // none fits: one goes anyway
      {200, 4, 1, true},    // a mesh over the budget goes one instance a draw
      {0, 7, 7, false},     // nothing to draw, nothing to split
  };
  SubmitPacer pacer(100);
  for (const Draw& d : draws) {
    SCOPED_TRACE(testing::Message() << d.triangles << " x " << d.instances);
    const std::uint32_t per_draw = pacer.instances_per_draw(d.triangles, d.instances);
    EXPECT_EQ(per_draw, d.expected_per_draw);
    EXPECT_EQ(pacer.submitted(std::uint64_t{d.triangles} * per_draw), d.expected_flush);
  }
}

TEST(SubmitPacer, OnlySoftwareDriversArePaced) {
  struct Case {
    const char* renderer;
    bool paced;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mali-G78", false},
      {"Adreno (TM) 650", false},
      {"WebKit WebGL", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SubmitPacer pacer = SubmitPacer::for_driver(c.renderer);
    EXPECT_EQ(pacer.active(), c.paced) << c.renderer;
    EXPECT_EQ(pacer.instances_per_draw(13, 5000) < 5000, c.paced) << c.renderer;
  }
}

}  // namespace
}  // namespace render

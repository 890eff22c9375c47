#pragma once
// A renderer that keeps a copy of the last frame it was handed, with its own copies of every
// string and particle span, so a test can read it after the world has moved on.
#include <deque>
#include <string>

#include "engine/view/renderer.hpp"

namespace engine {

class RecordingRenderer final : public Renderer {
 public:
  void draw(const RenderFrame& frame, const ViewAssets& assets) override;

  const RenderFrame& last_frame() const { return last_; }
  int frames_drawn() const { return frames_; }

 private:
  RenderFrame last_;
  std::deque<std::string> strings_;  // a deque: growing never moves the strings the views point at
  int frames_ = 0;
};

}  // namespace engine

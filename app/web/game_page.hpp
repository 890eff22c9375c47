#pragma once
// The game's canvas on a web page, as the window is on a desktop: a WebGL 2 context for the
// renderer's GLES 3.0 path, the page's touches and mouse as the engine's primary pointer, the
// canvas's pixel size as the screen with the edges a notch or a home bar covers as its insets,
// and the real clock. The canvas fills a portrait page; the page's style letterboxes it on a
// landscape screen. A hidden page (another tab, a locked phone) is the game in the background:
// the sound holds and the time away is not a frame.
#include <emscripten/html5.h>

#include <filesystem>
#include <memory>

#include "app/primary_pointer.hpp"
#include "engine/core/result.hpp"

namespace engine {
class Input;
class Renderer;
class World;
}  // namespace engine

namespace app::web {

class OpenAlAudioBackend;

class GamePage {
 public:
  // Fails with the reason when the browser gives no WebGL 2 or the renderer cannot start in it.
  // Unless `drawing`, the world's frames draw nothing until start_drawing().
  static engine::Result<std::unique_ptr<GamePage>> open(engine::World& world, const std::filesystem::path& assets,
                                                        bool drawing);
  ~GamePage();
  GamePage(const GamePage&) = delete;
  GamePage& operator=(const GamePage&) = delete;

  void set_audio(OpenAlAudioBackend* audio) { audio_ = audio; }
  void start_drawing();
  // After each frame: the picture the world has just extracted, once drawing has started.
  void draw();
  // Before each frame: hands the canvas's size to the input service once it is there.
  void before_frame();
  // Seconds of the real clock since the previous frame (or since the page opened).
  double clock_step();
  void vibrate(int milliseconds);

 private:
  GamePage(engine::World& world, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context);
  void listen();
  void update_sizes();
  void set_background(bool background);
  engine::Input* input() const;
  // Canvas pixels from the page's coordinates of an event.
  float canvas_x(long page_x) const;
  float canvas_y(long page_y) const;

  static EM_BOOL on_resize(int, const EmscriptenUiEvent*, void* page);
  static EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* event, void* page);
  static EM_BOOL on_touch(int type, const EmscriptenTouchEvent* event, void* page);
  static EM_BOOL on_visibility(int, const EmscriptenVisibilityChangeEvent* event, void* page);

  engine::World& world_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
  std::unique_ptr<engine::Renderer> renderer_;
  PrimaryPointer pointer_;
  OpenAlAudioBackend* audio_ = nullptr;
  bool sizes_known_ = false;
  bool background_ = false;
  double last_tick_ms_ = 0.0;
  // Where the canvas sits on the page and how many of its pixels a page pixel covers.
  double left_ = 0.0;
  double top_ = 0.0;
  double scale_ = 1.0;
};

}  // namespace app::web

#pragma once
// The game's window on a desktop: its renderer draws the world's frames in it, the player's
// mouse and fingers go to the engine's pointer, the drawable size is the canvas's screen and the
// picture's target, and the real clock times the frames. Losing focus
// or being minimised sends the game to the background, as on a phone: no frames run and the
// sound holds until the window comes back.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/window_pointer.hpp"
#include "engine/core/result.hpp"
#include "platform/sdl_window.hpp"

namespace engine {
class World;
}
namespace render {
class GlRenderer;
}

namespace app {

class MixerAudioBackend;

class GameWindow {
 public:
  // Fails with one line, naming --headless, when no window can be opened; with the reason when
  // the renderer cannot start in it (`assets` holds its font).
  static engine::Result<std::unique_ptr<GameWindow>> open(engine::World& world, platform::PixelSize size,
                                                          const std::filesystem::path& assets);

  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Sound to hold while in the background; null for none.
  void set_audio(MixerAudioBackend* audio) { audio_ = audio; }
  // Takes in what happened since the last frame, waiting while the game is in the background;
  // false once the player closed the window or pressed Escape.
  bool pump();
  // Seconds of the real clock since the previous frame (or since the window opened).
  double clock_step();
  // Draws the frame the world has just extracted and shows it.
  void present();
  // Rumbles the first game controller that can; nothing where none can.
  void vibrate(int milliseconds);

 private:
  GameWindow(engine::World& world, std::unique_ptr<platform::SdlWindow> window,
             std::unique_ptr<render::GlRenderer> renderer);
  // False for a request to quit.
  bool handle(const SDL_Event& event);
  void update_sizes();
  void set_background(bool background);

  engine::World& world_;
  std::unique_ptr<platform::SdlWindow> window_;
  std::unique_ptr<render::GlRenderer> renderer_;
  WindowPointer pointer_;
  MixerAudioBackend* audio_ = nullptr;
  bool focused_ = true;
  bool minimised_ = false;
  bool background_ = false;
  bool sizes_known_ = false;
  SDL_GameController* rumbler_ = nullptr;
  std::uint64_t last_tick_ = 0;
};

}  // namespace app

/*
 * Runs the desktop window: it opens the window with a GL renderer, turns SDL events into pointer
 * input, field edits and background state, and times and shows frames. pump drains the event queue
 * through handle, whose focus and minimise flags decide whether set_background changes state;
 * while in the background, pump blocks instead of returning. clock_step measures from last_tick_,
 * which set_background also resets. The window holds a reference to the world and calls its view
 * even when destroyed, so the world must outlive it.
 */
#include "app/game_window.hpp"

#include <string>

#include "app/mixer_audio_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/view/view_system.hpp"
#include "game/look/look.hpp"
#include "render/gl_renderer.hpp"

namespace app {
namespace {

constexpr const char* k_title = "Skyvane";

}  // namespace

engine::Result<std::unique_ptr<GameWindow>> GameWindow::open(engine::World& world, platform::PixelSize size,
                                                             const std::filesystem::path& assets) {
  std::string error;
  auto window = platform::SdlWindow::open(k_title, size, error);
  if (!window) return engine::Error{"cannot open a window: " + error + "; --headless runs without one"};
  // The window comes first because the renderer is made for the GL API that window ended up with.
  // If the renderer fails, the window is destroyed as the function returns.
  auto renderer = render::GlRenderer::create(window->api(), assets / ZandrelSkyvane::k_font_file);
  if (!renderer)
    return engine::Error{std::string("cannot draw in the window (") + render::gl_api_name(window->api()) +
                         "): " + renderer.error()};
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<GameWindow>(new GameWindow(world, std::move(window), std::move(renderer.value())));
}

GameWindow::GameWindow(engine::World& world, std::unique_ptr<platform::SdlWindow> window,
                       std::unique_ptr<render::GlRenderer> renderer)
    : world_(world), window_(std::move(window)), renderer_(std::move(renderer)),
      last_tick_(SDL_GetPerformanceCounter()) {
  // Extraction stays on for as long as this object lives, since present draws what was extracted;
  // the destructor turns it off again.
  world_.view().set_extracting(true);
  // Without controller support the window still works: rumbler_ stays null and vibrate does
  // nothing.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  // Stops at the first controller that can rumble and closes the others straight away. This is the
  // one place rumbler_ is opened, so a controller plugged in later is not picked up.
  for (int i = 0; i < SDL_NumJoysticks() && !rumbler_; ++i) {
    if (!SDL_IsGameController(i)) continue;
    rumbler_ = SDL_GameControllerOpen(i);
    if (rumbler_ && !SDL_GameControllerHasRumble(rumbler_)) {
      SDL_GameControllerClose(rumbler_);
      rumbler_ = nullptr;
    }
  }
}

GameWindow::~GameWindow() {
  world_.view().set_extracting(false);
  // Its GL objects go while their context is still there.
  renderer_.reset();
  // The controller is closed before its subsystem shuts down.
  if (rumbler_) SDL_GameControllerClose(rumbler_);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GameWindow::vibrate(int milliseconds) {
  constexpr Uint16 k_full = 0xffff;
  // Both motors run at full strength. The test for a positive time also guards the cast: -1 would
  // become 4294967295 milliseconds.
  if (rumbler_ && milliseconds > 0)
    SDL_GameControllerRumble(rumbler_, k_full, k_full, static_cast<Uint32>(milliseconds));
}

bool GameWindow::pump() {
  // The input service comes after the window; the screen size is handed over once it is there.
  if (!sizes_known_) update_sizes();
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (!handle(event)) return false;
  // SDL_WaitEvent sleeps until something happens, so a hidden game uses no frames. The loop ends
  // when handle clears background_, or returns false on a quit request or a failed wait.
  while (background_) {
    if (!SDL_WaitEvent(&event) || !handle(event)) return false;
  }
  return true;
}

bool GameWindow::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_KEYDOWN: {
      // Keys edit the focused field (the developer panel's number); Escape quits.
      auto* ui = world_.services().find<engine::UiSystem>();
      // Backspace and Return matter only while a field has focus, but Escape quits even then.
      if (ui && ui->focused_field() && e.key.keysym.sym == SDLK_BACKSPACE) ui->backspace();
      if (ui && ui->focused_field() && e.key.keysym.sym == SDLK_RETURN) ui->submit();
      return e.key.keysym.sym != SDLK_ESCAPE;
    }
    case SDL_TEXTINPUT:
      if (auto* ui = world_.services().find<engine::UiSystem>(); ui && ui->focused_field()) ui->text_input(e.text.text);
      return true;
    case SDL_WINDOWEVENT:
      // Events for another window must not change this one's size or background state.
      if (e.window.windowID != window_->id()) return true;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: return false;
        case SDL_WINDOWEVENT_SIZE_CHANGED: update_sizes(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED: minimised_ = false; break;
        default: break;
      }
      // Worked out from both flags after each window event, because focus and minimising change
      // separately. A window restored without focus has minimised_ false and focused_ false, so it
      // stays in the background.
      set_background(!focused_ || minimised_);
      return true;
    default:
      if (auto* input = world_.services().find<engine::Input>()) pointer_.feed(e, *input);
      return true;
  }
}

void GameWindow::update_sizes() {
  const platform::PixelSize drawable = window_->drawable_size();
  world_.view().set_target_size(drawable.width, drawable.height);
  auto* input = world_.services().find<engine::Input>();
  // The view already has its size here, but sizes_known_ stays false, so the next pump tries again
  // until the input service exists.
  if (!input) return;
  // The pointer gets both sizes because window coordinates and drawable pixels can differ on a
  // high-density display.
  pointer_.set_sizes(window_->window_size(), drawable);
  input->set_screen_size(drawable.width, drawable.height);
  sizes_known_ = true;
}

void GameWindow::set_background(bool background) {
  // Only a real change goes on. Losing focus and then being minimised would otherwise release the
  // pointer and pause the sound twice.
  if (background == background_) return;
  background_ = background;
  if (background) {
    // A finger on the glass when the app went away is not held when it comes back.
    if (auto* input = world_.services().find<engine::Input>()) pointer_.release(*input);
  } else {
    // The time away is not a frame.
    last_tick_ = SDL_GetPerformanceCounter();
  }
  if (audio_) audio_->set_paused(background);
}

double GameWindow::clock_step() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  // Ticks divided by ticks per second: 20,000,000 ticks at a frequency of 1,000,000,000 give 0.02
  // seconds.
  const double step = static_cast<double>(now - last_tick_) / static_cast<double>(SDL_GetPerformanceFrequency());
  last_tick_ = now;
  return step;
}

void GameWindow::present() {
  world_.view().draw_with(*renderer_);
  window_->swap();
}

}  // namespace app

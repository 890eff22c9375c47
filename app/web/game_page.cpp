#include "app/web/game_page.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/web/openal_audio_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/view/renderer.hpp"
#include "engine/view/view_system.hpp"
#include "game/look/look.hpp"
#include "render/gl_renderer.hpp"

namespace app::web {
namespace {

// Must select the same element as Module.canvas: the size is read through this selector, the
// position through Module.
constexpr const char* k_canvas = "#canvas";
// Beyond two canvas pixels a page pixel, a phone's screen shows no more and the GPU pays.
constexpr double k_max_pixel_ratio = 2.0;

// clang-format off
EM_JS(double, canvas_left, (), { return Module.canvas.getBoundingClientRect().left; });
EM_JS(double, canvas_top, (), { return Module.canvas.getBoundingClientRect().top; });
// How far in from an edge (0 left, 1 top, 2 right, 3 bottom) the screen covers the canvas, in page
// pixels. Script reads env(safe-area-inset-*) only through a style: the page's #safe-area probe
// covers the window with them as its padding.
EM_JS(double, canvas_inset, (int edge), {
  const probe = document.getElementById("safe-area");
  if (!probe) return 0;
  const style = getComputedStyle(probe);
  const view = probe.getBoundingClientRect();
  const canvas = Module.canvas.getBoundingClientRect();
  const covered = [
    view.left + parseFloat(style.paddingLeft) - canvas.left,
    view.top + parseFloat(style.paddingTop) - canvas.top,
    canvas.right - (view.right - parseFloat(style.paddingRight)),
    canvas.bottom - (view.bottom - parseFloat(style.paddingBottom)),
  ];
  return Math.max(0, covered[edge]);
});
// clang-format on

}  // namespace

engine::Result<std::unique_ptr<GamePage>> GamePage::open(engine::World& world, const std::filesystem::path& assets,
                                                         bool drawing) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.premultipliedAlpha = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(k_canvas, &attributes);
  if (context <= 0) return engine::Error{"this browser gives the page no WebGL 2"};
  emscripten_webgl_make_context_current(context);
  auto renderer = render::GlRenderer::create(render::GlApi::es_300, assets / ZandrelSkyvane::k_font_file);
  if (!renderer) {
    emscripten_webgl_destroy_context(context);
    return engine::Error{"cannot draw in the page (WebGL 2): " + renderer.error()};
  }
  std::unique_ptr<GamePage> page(new GamePage(world, context));
  page->renderer_ = std::move(renderer.value());
  if (drawing) page->start_drawing();
  page->listen();
  page->update_sizes();
  return page;
}

// The clock starts now, so the first clock_step() measures from the page's creation.
GamePage::GamePage(engine::World& world, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
    : world_(world), context_(context), last_tick_ms_(emscripten_get_now()) {}

GamePage::~GamePage() {
  emscripten_html5_remove_all_event_listeners();
  world_.view().set_extracting(false);
  // Its GL objects go while their context is still there.
  renderer_.reset();
  emscripten_webgl_destroy_context(context_);
}

void GamePage::start_drawing() { world_.view().set_extracting(true); }

void GamePage::draw() {
  if (world_.view().extracting()) world_.view().draw_with(*renderer_);
}

void GamePage::listen() {
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, on_resize);
  // The button is pressed on the canvas; it may be dragged off it and let go anywhere.
  emscripten_set_mousedown_callback(k_canvas, this, EM_FALSE, on_mouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, on_mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, on_mouse);
  // A finger's events go to where it first touched, however far it moves.
  emscripten_set_touchstart_callback(k_canvas, this, EM_FALSE, on_touch);
  emscripten_set_touchmove_callback(k_canvas, this, EM_FALSE, on_touch);
  emscripten_set_touchend_callback(k_canvas, this, EM_FALSE, on_touch);
  emscripten_set_touchcancel_callback(k_canvas, this, EM_FALSE, on_touch);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, on_visibility);
}

// Looked up on each use because the service may be registered after the page; null until then, and
// callers check.
engine::Input* GamePage::input() const { return world_.services().find<engine::Input>(); }

void GamePage::before_frame() {
  // The input service comes after the page; the screen size is handed over once it is there.
  if (!sizes_known_) update_sizes();
}

void GamePage::update_sizes() {
  double css_width = 0.0;
  double css_height = 0.0;
  emscripten_get_element_css_size(k_canvas, &css_width, &css_height);
  scale_ = std::min(emscripten_get_device_pixel_ratio(), k_max_pixel_ratio);
  const int width = std::max(1, static_cast<int>(std::lround(css_width * scale_)));
  const int height = std::max(1, static_cast<int>(std::lround(css_height * scale_)));
  emscripten_set_canvas_element_size(k_canvas, width, height);
  left_ = canvas_left();
  top_ = canvas_top();
  world_.view().set_target_size(width, height);
  engine::Input* in = input();
  if (!in) return;
  in->set_screen_size(width, height);
  const auto inset = [this](int edge) { return static_cast<float>(canvas_inset(edge) * scale_); };
  in->set_safe_insets({inset(0), inset(1), inset(2), inset(3)});
  sizes_known_ = true;
}

// With the canvas's left edge at 10 and scale 2, a pointer at 110 lands on canvas pixel 200.
float GamePage::canvas_x(long page_x) const { return static_cast<float>((static_cast<double>(page_x) - left_) * scale_); }
float GamePage::canvas_y(long page_y) const { return static_cast<float>((static_cast<double>(page_y) - top_) * scale_); }

EM_BOOL GamePage::on_resize(int, const EmscriptenUiEvent*, void* page) {
  static_cast<GamePage*>(page)->update_sizes();
  return EM_FALSE;
}

EM_BOOL GamePage::on_mouse(int type, const EmscriptenMouseEvent* e, void* page) {
  auto& p = *static_cast<GamePage*>(page);
  engine::Input* in = p.input();
  // Only the main button, 0, presses and releases. Moves skip that test, as their button field
  // names no change.
  if (!in || (type != EMSCRIPTEN_EVENT_MOUSEMOVE && e->button != 0)) return EM_FALSE;
  const float x = p.canvas_x(e->clientX);
  const float y = p.canvas_y(e->clientY);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
    p.pointer_.mouse_down(x, y, *in);
  else if (type == EMSCRIPTEN_EVENT_MOUSEUP)
    p.pointer_.mouse_up(x, y, *in);
  else
    p.pointer_.mouse_move(x, y, *in);
  return EM_FALSE;
}

EM_BOOL GamePage::on_touch(int type, const EmscriptenTouchEvent* e, void* page) {
  auto& p = *static_cast<GamePage*>(page);
  engine::Input* in = p.input();
  if (!in) return EM_FALSE;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list holds all current touches, so without this a second finger going down would press
    // the first one again.
    if (!t.isChanged) continue;
    const float x = p.canvas_x(t.clientX);
    const float y = p.canvas_y(t.clientY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
      p.pointer_.finger_down(t.identifier, x, y, *in);
    else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
      p.pointer_.finger_move(t.identifier, x, y, *in);
    else
      p.pointer_.finger_up(t.identifier, x, y, *in);
  }
  // Handled here, a touch neither scrolls the page nor comes again as a mouse.
  return EM_TRUE;
}

EM_BOOL GamePage::on_visibility(int, const EmscriptenVisibilityChangeEvent* e, void* page) {
  static_cast<GamePage*>(page)->set_background(e->hidden);
  return EM_FALSE;
}

void GamePage::set_background(bool background) {
  // A repeated state does nothing, so the release and the clock restart happen once per change.
  if (background == background_) return;
  background_ = background;
  if (background) {
    // A finger on the glass when the page went away is not held when it comes back.
    if (engine::Input* in = input()) pointer_.release(*in);
  } else {
    // Otherwise the first step after a minute away would be 60 seconds long.
    last_tick_ms_ = emscripten_get_now();
  }
  // The page may have no audio, so the pointer is tested first.
  if (audio_) audio_->set_paused(background);
}

// Returns the seconds since the last call or the last return from the background, 16 ms giving
// 0.016. Each call moves the mark, so a second call in one frame would take time from the next
// step.
double GamePage::clock_step() {
  const double now = emscripten_get_now();
  const double step = (now - last_tick_ms_) / 1000.0;
  last_tick_ms_ = now;
  return step;
}

void GamePage::vibrate(int milliseconds) {
  if (milliseconds > 0) emscripten_vibrate(milliseconds);
}

}  // namespace app::web

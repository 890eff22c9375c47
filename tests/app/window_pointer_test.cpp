/*
 * Feeds hand-made SDL mouse and touch events to the window pointer and checks which pointer events
 * the engine's input then lists. The pointer turns window coordinates or touch fractions into
 * drawable pixels and lets one press at a time through. Sizes must be set before the first event,
 * and the input's list is read after the world has stepped. A table covers the translation; a
 * separate test covers letting go of a held pointer.
 */
#include "app/window_pointer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace app {
namespace {

using Kind = engine::PointerEvent::Kind;

// The event is zeroed first, so fields a test does not set have a known value. A which of
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

struct Seen {
  Kind kind;
  float x;
  float y;
  friend bool operator==(const Seen&, const Seen&) = default;
};

// GoogleTest finds this function by its name and argument type, and uses it to print readable
// events when a comparison fails.
void PrintTo(const Seen& s, std::ostream* out) {
  *out << static_cast<int>(s.kind) << "@" << s.x << "," << s.y;
}

// A 540 x 960 window whose drawable is twice as large, as on a high-DPI screen.
std::vector<Seen> feed(const std::vector<SDL_Event>& events) {
  engine::World world;
  auto& input = world.services().emplace<engine::Input>(world);
  WindowPointer pointer;
  pointer.set_sizes({540, 960}, {1080, 1920});
  for (const SDL_Event& e : events) pointer.feed(e, input);
  // One step hands the fed events over to this frame's list.
  world.step(1);
  std::vector<Seen> seen;
  for (const engine::PointerEvent& e : input.events()) seen.push_back({e.kind, e.position.x, e.position.y});
  return seen;
}

TEST(WindowPointer, MouseAndFingersBecomeTheOnePrimaryPointerInDrawablePixels) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    std::vector<Seen> seen;
  };
  // Mouse points double, so 100, 200 becomes 200, 400. Finger points are multiplied by 1080 x
  // 1920, so 0.5, 0.25 becomes 540, 480. In the last case the finger stays down, so the only event
  // is its press.
  const Case cases[] = {
      {"a left-button drag, scaled to the drawable",
       {mouse_button(SDL_MOUSEBUTTONDOWN, 100, 200), mouse_motion(110, 200),
        mouse_button(SDL_MOUSEBUTTONUP, 110, 200)},
       {{Kind::down, 200, 400}, {Kind::move, 220, 400}, {Kind::up, 220, 400}}},
      {"no hover and no right button",
       {mouse_motion(10, 10), mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)},
       {}},
      {"a finger, at its share of the drawable",
       {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), finger(SDL_FINGERUP, 7, 0.5f, 0.5f)},
       {{Kind::down, 540, 480}, {Kind::up, 540, 960}}},
      {"a second finger is ignored, its lifting too",
       {finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),
        finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), finger(SDL_FINGERUP, 2, 0.8f, 0.8f),
        finger(SDL_FINGERUP, 1, 0.2f, 0.1f)},
       {{Kind::down, 108, 192}, {Kind::up, 216, 192}}},
      {"the mouse a touch screen makes of a finger is not a second pointer",
       {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), mouse_button(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_LEFT,
                                                            SDL_TOUCH_MOUSEID),
        mouse_button(SDL_MOUSEBUTTONUP, 270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
       {{Kind::down, 540, 960}}},
  };
  for (const Case& c : cases) EXPECT_EQ(feed(c.events), c.seen) << c.what;
}

TEST(WindowPointer, ReleaseLiftsAHeldPointerWhereItLastWas) {
  engine::World world;
  auto& input = world.services().emplace<engine::Input>(world);
  WindowPointer pointer;
  // Equal sizes keep the scale at 1, so the positions below are the mouse's own.
  pointer.set_sizes({540, 960}, {540, 960});
  pointer.feed(mouse_button(SDL_MOUSEBUTTONDOWN, 5, 6), input);
  pointer.feed(mouse_motion(7, 8), input);
  pointer.release(input);
  // The second call finds nothing held and must add no event.
  pointer.release(input);
  pointer.feed(mouse_button(SDL_MOUSEBUTTONUP, 9, 9), input);
  world.step(1);
  ASSERT_EQ(input.events().size(), 3u) << "one lift, and the button's own up after it is not another";
  EXPECT_EQ(input.events()[2].kind, Kind::up);
  // The lift lands at the last motion, x 7, and not at the press, x 5, or at the late button
  // release, x 9.
  EXPECT_FLOAT_EQ(input.events()[2].position.x, 7.0f);
  EXPECT_FALSE(input.held());
}

}  // namespace
}  // namespace app

#pragma once
// A world with Input, a UI system and one root canvas, plus builders for test widgets. Canvas
// points (y up from the bottom) and screen points (y down from the top) coincide in x and mirror
// in y at the default 1080 x 1920 screen.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::test {

class UiScene {
 public:
  explicit UiScene(int width = 1080, int height = 1920)
      : input(world.services().emplace<Input>(world)), ui(world.services().emplace<UiSystem>(world)) {
    input.set_screen_size(width, height);
    canvas = &world.create_object("canvas").add_component<Canvas>();
  }

  Transform& root() { return canvas->transform(); }

  // A centre-anchored widget: `centre` is its offset from the parent's centre, in canvas units.
  GameObject& panel(const std::string& name, Transform* parent, Vec2 centre, Vec2 size) {
    GameObject& o = world.create_object(name, parent ? parent : &root());
    RectTransform& rt = RectTransform::of(o);
    rt.set_size_delta(size);
    rt.set_anchored_position(centre);
    return o;
  }

  // An image and a button that write "<name> down|up|exit|click" to `log`.
  Button& button(const std::string& name, Transform* parent, Vec2 centre, Vec2 size) {
    GameObject& o = panel(name, parent, centre, size);
    o.add_component<Image>();
    Button& b = o.add_component<Button>();
    b.on_pointer_down().add([this, name] { log.push_back(name + " down"); });
    b.on_pointer_up().add([this, name] { log.push_back(name + " up"); });
    b.on_pointer_exit().add([this, name] { log.push_back(name + " exit"); });
    b.on_click().add([this, name] { log.push_back(name + " click"); });
    return b;
  }

  // Screen pixels of a point given as an offset from the canvas centre, at scale 1.
  Vec2 screen(Vec2 from_centre) const {
    const Vec2 size = input.screen_size();
    return {size.x * 0.5f + from_centre.x, size.y * 0.5f - from_centre.y};
  }

  // One frame holding the press and the release.
  void tap(Vec2 from_centre) {
    const Vec2 p = screen(from_centre);
    input.pointer_down(p.x, p.y);
    input.pointer_up(p.x, p.y);
    world.step(1);
  }
  void down(Vec2 from_centre) {
    const Vec2 p = screen(from_centre);
    input.pointer_down(p.x, p.y);
    world.step(1);
  }
  void move(Vec2 from_centre) {
    const Vec2 p = screen(from_centre);
    input.pointer_move(p.x, p.y);
    world.step(1);
  }
  void up(Vec2 from_centre) {
    const Vec2 p = screen(from_centre);
    input.pointer_up(p.x, p.y);
    world.step(1);
  }

  std::string take_log() {
    std::string joined;
    for (const std::string& line : log) joined += (joined.empty() ? "" : ", ") + line;
    log.clear();
    return joined;
  }

  World world;
  Input& input;
  UiSystem& ui;
  Canvas* canvas = nullptr;
  std::vector<std::string> log;
};

}  // namespace engine::test

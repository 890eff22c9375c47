#pragma once
// Routes the primary pointer to the UI and lists what to draw. Each frame start (after Input has
// latched) it replays the frame's pointer events in order: a press goes to the topmost raycast
// target under it (canvases by sorting layer then order, later siblings over earlier ones,
// children over parents; objects that are inactive, under a group that does not block raycasts,
// or outside the scroll view that holds them are passed over). The nearest Button or InputField
// at or above the hit handles the press, the nearest ScrollRect the drag:
//  - pointer-down on press; pointer-exit whenever the held pointer leaves the pressed button;
//    pointer-up on release; click when released over the same button while it is interactable;
//  - moving further than a small threshold from a press on a scroll view (or on a button inside
//    one) starts a scroll drag: begin-drag, the content follows the pointer, end-drag on release,
//    and the press makes no click;
//  - a click on an input field focuses it; a press anywhere else ends its edit.
// A hit that belongs to no button still takes the press, so covered widgets are not reached.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/frame_hooks.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/ui_draw_item.hpp"

namespace engine {

class Button;
class Canvas;
class GameObject;
class InputField;
class RectTransform;
class ScrollRect;
class World;

class UiSystem {
 public:
  // Adds the Input service when the world has none: the pointer is read from it.
  explicit UiSystem(World& world);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Keyboard for the focused input field, queued and applied at the next frame start.
  void text_input(std::string_view utf8);
  void backspace();
  // Enter: the field's submit, then its end-edit; it loses focus.
  void submit();
  InputField* focused_field() const;

  // Active, enabled root canvases, back to front (ties keep the order they were enabled in).
  std::vector<Canvas*> canvases() const;
  // The topmost raycast target under a screen point (pixels, origin top-left); null when none.
  GameObject* raycast(Vec2 screen_point) const;
  // An object in an active canvas by name, or by the tail of its path ("page/3"). Among several,
  // the topmost active one with a button or input field wins, then the topmost active one.
  GameObject* find_widget(std::string_view name) const;
  // A scripted tap: press and release at the widget's centre through the same routing, so a
  // covered widget is not reached. False (and nothing is pressed) for an unknown or inactive
  // widget; otherwise true when that widget took the press, the click or the focus. Meant for
  // runs without a live pointer: it does not touch the pointer's own press.
  bool click(std::string_view name);
  // Every image and text to draw, back to front.
  std::vector<UiDrawItem> draw_list() const;
  // The same into `out` (cleared first), so a caller drawing every frame reuses its storage.
  void draw_list(std::vector<UiDrawItem>& out) const;
  // Brings every rectangle in the active canvases up to date: the root canvases and what was
  // queued since (see RectTransform).
  void sync_layout() const;

  // Run by the frame-start hook.
  void frame_start();

 private:
  friend class Canvas;
  friend class RectTransform;
  struct Press;
  struct KeyEvent;

  void add_canvas(Canvas& canvas);
  void remove_canvas(Canvas& canvas);
  void press(Press& p, Vec2 point);
  void move(Press& p, Vec2 point);
  // The widget that took a click or the focus, if any.
  Ref<GameObject> release(Press& p, Vec2 point);
  GameObject* handler_under(Vec2 point) const;
  void focus(InputField& field);
  void end_edit();

  World& world_;
  std::vector<Ref<Canvas>> canvases_;
  // Rectangles the next frame sync visits; those outside the active canvases wait here.
  mutable std::vector<Ref<const RectTransform>> queued_;
  void queue(const RectTransform& rt) const;  // one not queued yet
  std::unique_ptr<Press> pointer_;
  std::vector<KeyEvent> keys_;
  Ref<InputField> focused_;
  FrameHook hook_;
};

}  // namespace engine

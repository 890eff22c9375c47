/*
 * Turns each frame's pointer and key events into callbacks on buttons, input fields and scroll
 * views, and flattens the canvas trees into a draw list. frame_start drives the input side: it
 * syncs layout, runs pointer events through press, move and release, then hands the queued keys to
 * the focused field. Hit testing and drawing walk the same trees in opposite orders, so what is
 * drawn last is hit first. A Press carries one touch from down to up and holds its widgets as
 * Refs, because a callback in between may destroy them; the live pointer keeps one Press and click
 * makes its own.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"

namespace engine {

namespace {

// How far (screen pixels) a press on a scroll view moves before it becomes a drag.
constexpr float k_drag_threshold = 10.0f;

// What one object carries, found in a single pass over its components.
struct Node {
  const RectTransform* rect = nullptr;
  const Image* image = nullptr;
  const Text* text = nullptr;
  bool target = false;     // takes the pointer
  bool clips = false;      // a scroll view: nothing inside is hit or drawn outside it
  bool passes = false;     // a group lets the pointer through the subtree
  float alpha = 1.0f;      // product of its own groups
};

// The first enabled image and the first enabled text are kept, but any enabled image can make the
// object a target. Text alone never does. Two groups of alpha 0.5 on one object multiply to 0.25.
Node scan(const GameObject& object) {
  Node n;
  for (const auto& c : object.components()) {
    const Component* p = c.get();
    if (auto* rt = dynamic_cast<const RectTransform*>(p)) {
      n.rect = rt;
      continue;
    }
    // The rectangle is taken before this test, so it counts whether enabled or not; everything
    // below counts only while enabled.
    if (!c->enabled()) continue;
    if (auto* image = dynamic_cast<const Image*>(p)) {
      if (!n.image) n.image = image;
      n.target |= image->raycast_target();
    } else if (auto* text = dynamic_cast<const Text*>(p)) {
      if (!n.text) n.text = text;
    } else if (dynamic_cast<const Button*>(p) || dynamic_cast<const InputField*>(p)) {
      n.target = true;
    } else if (dynamic_cast<const ScrollRect*>(p)) {
      n.target = true;
      n.clips = true;
    } else if (auto* group = dynamic_cast<const CanvasGroup*>(p)) {
      n.alpha *= group->alpha();
      n.passes |= !group->blocks_raycasts();
    }
  }
  return n;
}

// Tests the component's own flag, not whether its object is active; callers that care check that
// themselves.
template <class T>
T* enabled_component(const GameObject& object) {
  T* c = object.get_component<T>();
  return c && c->enabled() ? c : nullptr;
}

// Depth first, last child first, and children before the object itself, so the first hit found is
// the topmost one.
GameObject* hit_in(GameObject& object, const RectTransform* parent, Vec2 point) {
  if (!object.active_in_hierarchy()) return nullptr;
  const Node n = scan(object);
  // Synced on the way down, so a parent is up to date before its children are placed against it
  // and before the point is tested.
  if (n.rect) n.rect->sync_with(parent);
  // Leaves before the children are visited, so a nested group that does block raycasts cannot
  // bring its part of the subtree back.
  if (n.passes) return nullptr;
  // Only a clipping object prunes its children this way; under any other, a child that sticks out
  // of its parent's rectangle can still be hit.
  if (n.clips && n.rect && !n.rect->contains_screen_point(point)) return nullptr;
  const auto& children = object.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (GameObject* hit = hit_in((*it)->game_object(), n.rect, point)) return hit;
  if (n.target && n.rect && n.rect->contains_screen_point(point)) return &object;
  return nullptr;
}

// Whether the rectangle is in the tree of one of the canvases.
bool in_any(const std::vector<Canvas*>& canvases, const RectTransform& rt) {
  // The walk starts at the rectangle's own transform, so a canvas's own rectangle counts as inside
  // it.
  for (const Transform* t = &rt.transform(); t; t = t->parent())
    for (const Canvas* canvas : canvases)
      if (t == &canvas->transform()) return true;
  return false;
}

// What a parent hands down while drawing. It is passed by value, so a change made for one subtree
// never reaches its siblings. The clip means something only while clipped is true.
struct DrawState {
  float alpha = 1.0f;
  bool clipped = false;
  Rect clip;
};

void draw_in(const GameObject& object, const Canvas& canvas, float scale, const RectTransform* parent,
             DrawState state, std::vector<UiDrawItem>& out) {
  if (!object.active_in_hierarchy()) return;
  const Node n = scan(object);
  if (n.rect) n.rect->sync_with(parent);
  // Groups multiply down the tree: a 0.5 group inside a 0.5 group gives 0.25, and a colour with
  // alpha 0.8 is then emitted with 0.2. An object without a rectangle draws nothing but still
  // passes its alpha on.
  state.alpha *= n.alpha;
  if (n.rect) {
    const Rect screen = n.rect->screen_rect();
    auto emit = [&](const Image* image, const Text* text, Vec4 color) {
      color.w *= state.alpha;
      out.push_back({&object, &canvas, n.rect, image, text, screen, color, scale, state.clipped, state.clip});
    };
    if (n.image) emit(n.image, nullptr, n.image->color());
    if (n.text) emit(nullptr, n.text, n.text->color());
    // Done after the emits, so a scroll view's own image and text are cut only by the views around
    // it. Nested views narrow the clip to the overlap of both.
    if (n.clips) {
      state.clip = state.clipped ? intersect(state.clip, screen) : screen;
      state.clipped = true;
    }
  }
  for (const Transform* child : object.transform().children())
    draw_in(child->game_object(), canvas, scale, n.rect, state, out);
}

// "a/b/c" names an object c whose parent is b whose parent is a.
bool path_matches(const GameObject& object, std::string_view path) {
  // Compares from the tail upwards: for "page/3" the object must be named "3" and its parent
  // "page", while ancestors above that are free. Running out of parents before the path is used up
  // is a mismatch.
  const Transform* t = &object.transform();
  while (true) {
    const std::size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!t || t->game_object().name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    t = t->parent();
  }
}

// Parents before children, siblings in order, which is the draw order find_widget relies on.
// Inactive objects are visited too.
template <class F>
void each_in(GameObject& object, F& f) {
  f(object);
  for (Transform* child : object.transform().children()) each_in(child->game_object(), f);
}

}  // namespace

// At most one of button and field is set. `inside` remembers whether the pointer was last over the
// button, so that leaving it is reported once per exit.
struct UiSystem::Press {
  Ref<Button> button;
  Ref<InputField> field;
  Ref<ScrollRect> scroll;
  Vec2 origin{0.0f};
  bool active = false;
  bool inside = false;
  bool dragging = false;
};

struct UiSystem::KeyEvent {
  enum class Kind { text, backspace, submit };
  Kind kind;
  std::string text;
};

UiSystem::UiSystem(World& world)
    : world_(world),
      pointer_(std::make_unique<Press>()),
      hook_(world.on_frame_start(FramePhase::ui, [this] { frame_start(); })) {
  world.services().find_or_emplace<Input>(world);
  for (Canvas* canvas : world.find_objects_of_type<Canvas>())
    if (canvas->enabled()) add_canvas(*canvas);
  // Made before this system, they were queued nowhere; the services do not list this one yet.
  for (const RectTransform* rt : world.find_objects_of_type<RectTransform>(true)) queue(*rt);
}

// Defined here because destroying the unique_ptr and the vector needs Press and KeyEvent complete.
UiSystem::~UiSystem() = default;

// A canvas already listed keeps its place, since the list order decides ties in canvases().
void UiSystem::add_canvas(Canvas& canvas) {
  Ref<Canvas> ref(canvas);
  if (std::find(canvases_.begin(), canvases_.end(), ref) == canvases_.end()) canvases_.push_back(ref);
}

// Also sweeps out entries whose canvas is gone.
void UiSystem::remove_canvas(Canvas& canvas) {
  const Ref<Canvas> ref(canvas);
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c == ref || !c; });
}

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> list;
  for (const Ref<Canvas>& ref : canvases_)
    if (Canvas* c = ref.get(); c && c->is_active_and_enabled() && c->is_root()) list.push_back(c);
  // The layer outranks the order: layer 0, order 5 comes before layer 1, order 0. The sort must be
  // stable for ties to keep their list order.
  std::stable_sort(list.begin(), list.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sorting_layer() != b->sorting_layer()) return a->sorting_layer() < b->sorting_layer();
    return a->sorting_order() < b->sorting_order();
  });
  return list;
}

GameObject* UiSystem::raycast(Vec2 screen_point) const {
  const std::vector<Canvas*> list = canvases();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (GameObject* hit = hit_in((*it)->game_object(), nullptr, screen_point)) return hit;
  return nullptr;
}

// The flag marks the rectangle as listed until sync_layout takes it off, including while it waits
// outside the active canvases.
void UiSystem::queue(const RectTransform& rt) const {
  rt.queued_ = true;
  queued_.emplace_back(rt);
}

void UiSystem::sync_layout() const {
  const std::vector<Canvas*> roots = canvases();
  // A root follows the screen, which changes with no setter to queue anything.
  for (const Canvas* canvas : roots)
    if (const RectTransform* rt = canvas->game_object().get_component<RectTransform>()) rt->sync_with(nullptr);
  // Kept apart from queued_, because putting these back during the loop would keep it from ever
  // ending.
  std::vector<Ref<const RectTransform>> waiting;
  while (!queued_.empty()) {
    // A sync may queue children: they are taken in the next round.
    for (const Ref<const RectTransform>& ref : std::exchange(queued_, {})) {
      const RectTransform* rt = ref.get();
      if (!rt) continue;
      if (!in_any(roots, *rt)) {
        waiting.push_back(ref);
        continue;
      }
      rt->queued_ = false;
      rt->sync();
    }
  }
  queued_ = std::move(waiting);
}

std::vector<UiDrawItem> UiSystem::draw_list() const {
  std::vector<UiDrawItem> items;
  draw_list(items);
  return items;
}

void UiSystem::draw_list(std::vector<UiDrawItem>& out) const {
  out.clear();
  for (const Canvas* canvas : canvases())
    draw_in(canvas->game_object(), *canvas, canvas->scale_factor(), nullptr, {}, out);
}

// Ranks are 2 for an active object with an enabled button or field, 1 for other active ones and 0
// for inactive ones. Starting from -1 lets an inactive match be returned when there is nothing
// better.
GameObject* UiSystem::find_widget(std::string_view name) const {
  GameObject* best = nullptr;
  int best_rank = -1;
  auto visit = [&](GameObject& object) {
    if (!path_matches(object, name)) return;
    int rank = 0;
    if (object.active_in_hierarchy())
      rank = enabled_component<Button>(object) || enabled_component<InputField>(object) ? 2 : 1;
    // Later in draw order is on top.
    if (rank >= best_rank) {
      best = &object;
      best_rank = rank;
    }
  };
  for (Canvas* canvas : canvases()) each_in(canvas->game_object(), visit);
  return best;
}

// Interactability is not asked here, so a button that is not interactable still stands in front of
// any handler above it.
GameObject* UiSystem::handler_under(Vec2 point) const {
  for (GameObject* o = raycast(point); o;) {
    if (enabled_component<Button>(*o) || enabled_component<InputField>(*o)) return o;
    Transform* parent = o->transform().parent();
    o = parent ? &parent->game_object() : nullptr;
  }
  return nullptr;
}

void UiSystem::press(Press& p, Vec2 point) {
  p = {};
  p.active = true;
  p.origin = point;
  Button* button = nullptr;
  InputField* field = nullptr;
  ScrollRect* scroll = nullptr;
  for (GameObject* o = raycast(point); o;) {
    // The climb goes on after a handler is found, because the scroll view to drag may sit higher
    // up.
    if (!button && !field) {
      button = enabled_component<Button>(*o);
      if (!button) field = enabled_component<InputField>(*o);
    }
    if (!scroll) scroll = enabled_component<ScrollRect>(*o);
    Transform* parent = o->transform().parent();
    o = parent ? &parent->game_object() : nullptr;
  }
  if (focused_ && focused_.get() != field) end_edit();
  if (field && field->is_interactable()) p.field = field;
  if (scroll) p.scroll = scroll;
  // A button that is not interactable has already ended the search above, so it swallows the press
  // without being stored.
  if (button && button->is_interactable()) {
    p.button = button;
    p.inside = true;
    button->pressed_ = true;
    button->on_pointer_down_.invoke();
  }
}

void UiSystem::move(Press& p, Vec2 point) {
  if (!p.active) return;
  if (!p.dragging) {
    ScrollRect* scroll = p.scroll.get();
    // Strictly greater: from a press at (0, 0), a move to (6, 8) is exactly 10 pixels and no drag
    // yet, while (7, 8) is about 10.6 and starts one.
    if (scroll && scroll->is_active_and_enabled() && glm::distance(point, p.origin) > k_drag_threshold) {
      p.dragging = true;
      if (Button* b = p.button.get()) b->pressed_ = false;
      scroll->begin_drag(p.origin);
    }
  }
  if (p.dragging)
    if (ScrollRect* scroll = p.scroll.get()) scroll->drag_to(point);
  Button* button = p.button.get();
  if (!button) return;
  const bool over = handler_under(point) == &button->game_object();
  button->pressed_ = over && !p.dragging;
  // Coming back over the button restores its pressed look, unless a drag has begun, but invokes no
  // callback.
  if (p.inside && !over) {
    p.inside = false;
    button->on_pointer_exit_.invoke();
  } else {
    p.inside = over;
  }
}

Ref<GameObject> UiSystem::release(Press& p, Vec2 point) {
  if (!p.active) return {};
  // The release point may differ from the last move, so it is handled as a move first; this must
  // come before active is cleared, or move would return at once.
  move(p, point);
  p.active = false;
  if (p.dragging)
    if (ScrollRect* scroll = p.scroll.get()) scroll->end_drag();
  Ref<GameObject> took;
  // Found before any callback runs, so a pointer-up handler that hides or moves things does not
  // change what was released over.
  const Ref<GameObject> over(handler_under(point));
  if (Button* button = p.button.get()) {
    button->pressed_ = false;
    button->on_pointer_up_.invoke();
    // Read again because the pointer-up callback may have destroyed the button.
    button = p.button.get();
    if (button && !p.dragging && over.get() == &button->game_object() && button->is_interactable()) {
      took = button->game_object();
      button->on_click_.invoke();
    }
  }
  InputField* field = p.field.get();
  if (field && !p.dragging && over.get() == &field->game_object() && field->is_interactable()) {
    focus(*field);
    took = field->game_object();
  }
  return took;
}

void UiSystem::focus(InputField& field) {
  // A field that is remembered but has lost its own flag goes through the full path and gains
  // focus again.
  if (focused_.get() == &field && field.focused_) return;
  end_edit();
  focused_ = &field;
  field.focused_ = true;
}

void UiSystem::end_edit() {
  InputField* field = focused_.get();
  // Focus is cleared in both places before the callback runs, so a handler that calls back in
  // finds no edit in progress and cannot end it twice.
  focused_.reset();
  if (!field || !field->focused_) return;
  field->focused_ = false;
  const std::string text = field->text();
  field->on_end_edit_.invoke(text);
}

InputField* UiSystem::focused_field() const {
  InputField* field = focused_.get();
  return field && field->focused() ? field : nullptr;
}

void UiSystem::text_input(std::string_view utf8) { keys_.push_back({KeyEvent::Kind::text, std::string(utf8)}); }

void UiSystem::backspace() { keys_.push_back({KeyEvent::Kind::backspace, {}}); }

void UiSystem::submit() { keys_.push_back({KeyEvent::Kind::submit, {}}); }

bool UiSystem::click(std::string_view name) {
  GameObject* target = find_widget(name);
  // The caller reports a miss: a script names the line, a bot just tries later.
  if (!target || !target->active_in_hierarchy()) return false;
  const RectTransform* rt = target->get_component<RectTransform>();
  if (!rt) return false;
  const Ref<GameObject> wanted(target);
  const Vec2 centre = rt->screen_rect().center();
  Press p;
  press(p, centre);
  // A button that acts on press may hide itself, leaving its release nothing to hit.
  Ref<GameObject> pressed;
  if (Button* button = p.button.get()) pressed = button->game_object();
  // Same point as the press, so the distance is zero and no scroll drag can start.
  const Ref<GameObject> took = release(p, centre);
  // A tap taken by the button that holds the named part counts too.
  const auto reached = [&](const Ref<GameObject>& by) {
    // If a handler destroyed the named object, `wanted` is null and the click reports false.
    return by && wanted && wanted->transform().is_child_of(by->transform());
  };
  return reached(took) || reached(pressed);
}

void UiSystem::frame_start() {
  sync_layout();
  if (const Input* input = world_.services().find<Input>()) {
    for (const PointerEvent& e : input->events()) {
      switch (e.kind) {
        case PointerEvent::Kind::down: press(*pointer_, e.position); break;
        case PointerEvent::Kind::move: move(*pointer_, e.position); break;
        case PointerEvent::Kind::up: release(*pointer_, e.position); break;
      }
    }
    // Content may move under a still finger.
    if (input->events().empty() && pointer_->active) move(*pointer_, input->position());
  }
  // Taken out in one go, so keys queued by the callbacks below wait for the next frame.
  const std::vector<KeyEvent> keys = std::exchange(keys_, {});
  for (const KeyEvent& key : keys) {
    // Looked up for every key, because a submit ends the edit: of "ab", submit, "c", the "c" is
    // dropped unless a callback has focused a field.
    InputField* field = focused_field();
    if (!field || !field->is_interactable()) continue;
    switch (key.kind) {
      case KeyEvent::Kind::text: field->type(key.text); break;
      case KeyEvent::Kind::backspace: field->erase_last(); break;
      case KeyEvent::Kind::submit: {
        const std::string text = field->text();
        field->on_submit_.invoke(text);
        end_edit();
        break;
      }
    }
  }
}

}  // namespace engine

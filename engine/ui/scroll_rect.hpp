#pragma once
// A horizontal scroll view: its own rectangle is the viewport (and clips the pointer for the
// widgets inside it); dragging moves the content rectangle sideways, clamped so the content never
// leaves an edge of the viewport uncovered. No inertia: the content stops when the drag ends.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/listeners.hpp"

namespace engine {

class RectTransform;

class ScrollRect : public Component {
 public:
  void awake() override;

  RectTransform* content() const;
  void set_content(RectTransform* content);
  // 0 with the content's left edge on the viewport's, 1 with the right edges together; 0 when
  // the content is no wider than the viewport.
  float horizontal_normalized_position() const;
  // Clamped to 0..1; moves the content at once.
  void set_horizontal_normalized_position(float value);
  bool dragging() const { return dragging_; }

  Listeners<>& on_begin_drag() { return on_begin_drag_; }
  Listeners<>& on_end_drag() { return on_end_drag_; }
  Listeners<float>& on_value_changed() { return on_value_changed_; }

 private:
  friend class UiSystem;
  // Pointer positions in screen pixels.
  void begin_drag(Vec2 press_point);
  void drag_to(Vec2 point);
  void end_drag();
  // Moves the content's left edge to this UI-world x, clamped.
  void place_content(float left);

  Ref<RectTransform> content_;
  Listeners<> on_begin_drag_;
  Listeners<> on_end_drag_;
  Listeners<float> on_value_changed_;
  float drag_start_left_ = 0.0f;
  float drag_start_pointer_ = 0.0f;
  bool dragging_ = false;
};

}  // namespace engine

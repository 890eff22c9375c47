#pragma once
// UI layout of one object. The object's Transform stays the truth for where it is: its local
// position is the pivot's place in the parent's rectangle (relative to the parent's pivot), so
// tweens and animations that move the Transform move the widget, and world positions of widgets
// are consistent with where they are drawn. This component keeps the anchored position (the
// pivot's offset from its anchor reference point) and rewrites the local position from it when
// the parent's rectangle changes; a local position changed by anyone else is taken in as a
// change of the anchored position.
//
// Spaces: local (this object's, origin at the pivot, canvas units, y up); UI world (the
// Transform's world space, which a root canvas maps to screen pixels with the origin at the
// bottom-left corner, y up); canvas (the root canvas's units, origin at its bottom-left corner,
// y up); screen (pixels, origin at the top-left corner, y down, as Input reports the pointer).
//
// The UI system's frame sync visits only the rectangles queued for it: new and re-parented ones,
// whose anchored position the first sync takes from where they are, and those whose parent's
// rectangle changed (a sync that changes a size or a pivot queues the children). A Transform
// moved by someone else needs no visit: its anchored position moves with it, so a sync has
// nothing to write until the anchor's reference point moves, and whichever sync comes next takes
// the move in.
#include <array>
#include <limits>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class Canvas;
class GameObject;

class RectTransform : public Component {
 public:
  // The object's RectTransform, added when it has none.
  static RectTransform& of(GameObject& object);

  Vec2 anchor_min() const { return anchor_min_; }
  Vec2 anchor_max() const { return anchor_max_; }
  void set_anchor_min(Vec2 a);
  void set_anchor_max(Vec2 a);
  void set_anchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void set_pivot(Vec2 p);
  Vec2 anchored_position() const;
  void set_anchored_position(Vec2 p);
  Vec2 size_delta() const { return size_delta_; }
  void set_size_delta(Vec2 d);

  // The rectangle's size; the setters change the size delta and keep the anchors.
  Vec2 size() const;
  void set_size(Vec2 size);
  void set_width(float width);
  void set_height(float height);

  // In local space: (x, y) = -pivot * size.
  Rect rect() const;
  // The bounding box of the four corners in each space (exact while nothing is rotated).
  Rect world_rect() const;
  Rect canvas_rect() const;
  Rect screen_rect() const;
  // Bottom-left, top-left, top-right, bottom-right, in screen pixels; rotation and scale kept.
  std::array<Vec2, 4> screen_corners() const;
  bool contains_screen_point(Vec2 screen_point) const;

  // The canvas at the root of this UI tree; null when there is none.
  Canvas* root_canvas() const;
  // Pixels from screen top to bottom: the root canvas's screen height, else the Input's.
  float screen_height() const;

  // Brings this rectangle and its parents' up to date; every query above does it.
  void sync() const;
  // One step of a top-down walk: `parent` (the parent object's RectTransform, or null) is current.
  void sync_with(const RectTransform* parent) const;
  // Asks the next frame sync to visit this rectangle, for a change its setters do not see.
  void queue_sync() const;
  // The anchored position is taken again against the new parent at the next sync.
  void on_parent_changed() override { queue_sync(); }

 private:
  friend class UiSystem;
  std::array<Vec3, 4> world_corners() const;
  const RectTransform* parent_rect_transform() const;
  // Queues the children for the frame sync when this rectangle's size or pivot changed.
  void pass_down() const;

  Vec2 anchor_min_{0.5f};
  Vec2 anchor_max_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 size_delta_{100.0f};
  mutable Vec2 anchored_{0.0f};
  mutable Vec2 size_{100.0f};
  mutable Vec2 parent_size_{0.0f};
  mutable Vec2 written_{0.0f};  // the local position x, y this component last put in the Transform
  mutable ObjectId synced_parent_;
  // What the children were last queued for; never equal at first, so a new rectangle passes down.
  mutable Vec2 passed_size_{std::numeric_limits<float>::quiet_NaN()};
  mutable Vec2 passed_pivot_{std::numeric_limits<float>::quiet_NaN()};
  mutable bool synced_ = false;
  mutable bool queued_ = false;
};

}  // namespace engine

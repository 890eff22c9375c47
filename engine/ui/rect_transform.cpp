/*
 * Turns anchors, pivot and size delta into a size and a local position, and takes outside moves of
 * the Transform back into the anchored position. sync climbs to the topmost rectangle and runs
 * sync_with from there down to this one. Queries of size or place sync first and read the
 * Transform's matrices after; a setter syncs, changes its field, then runs sync_with again. A
 * changed size or pivot queues the direct children, which catch up at the frame sync or at their
 * own next query.
 */
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

namespace {
// Serves the y flip only when there is neither a root canvas nor an Input.
constexpr float k_fallback_screen_height = 1920.0f;
}  // namespace

RectTransform& RectTransform::of(GameObject& object) {
  if (RectTransform* rt = object.get_component<RectTransform>()) return *rt;
  RectTransform& rt = object.add_component<RectTransform>();
  rt.queue_sync();
  return rt;
}

void RectTransform::queue_sync() const {
  if (queued_) return;
  // Without a UI system there is no frame sync; one made later queues every rectangle there is.
  if (UiSystem* ui = world().services().find<UiSystem>()) ui->queue(*this);
}

void RectTransform::pass_down() const {
  // A child's layout reads only this size and pivot. A plain move needs no visit, because the
  // children follow through the Transform hierarchy.
  if (size_ == passed_size_ && pivot_ == passed_pivot_) return;
  passed_size_ = size_;
  passed_pivot_ = pivot_;
  for (const Transform* child : transform().children())
    if (const RectTransform* rt = child->game_object().get_component<RectTransform>()) rt->queue_sync();
}

const RectTransform* RectTransform::parent_rect_transform() const {
  const Transform* parent = transform().parent();
  return parent ? parent->game_object().get_component<RectTransform>() : nullptr;
}

void RectTransform::sync() const {
  const RectTransform* parent = parent_rect_transform();
  // Parents go first: sync_with reads the parent's size_ and pivot_ as they stand, without
  // bringing them up to date.
  if (parent) parent->sync();
  sync_with(parent);
}

void RectTransform::sync_with(const RectTransform* parent) const {
  Transform& t = transform();
  const Vec3 local = t.local_position();
  const Vec2 local_xy(local);
  if (!parent) {
    if (const Canvas* canvas = game_object().get_component<Canvas>(); canvas && canvas->enabled()) {
      const Vec2 screen = canvas->screen_size();
      const float scale = canvas->scale_factor();
      // A root canvas takes nothing from its anchors, and a position set by anyone else is
      // overwritten here. With pivot 0.5 on a 1920 x 1080 screen it sits at (960, 540).
      const Vec2 want = screen * pivot_;
      if (local_xy != want) t.set_local_position({want.x, want.y, local.z});
      if (t.local_scale() != Vec3(scale)) t.set_local_scale(Vec3(scale));
      size_ = screen / scale;
      parent_size_ = Vec2(0.0f);
      anchored_ = want;
      written_ = want;
      synced_parent_ = {};
      synced_ = true;
      pass_down();
      return;
    }
  }
  const Vec2 parent_size = parent ? parent->size_ : Vec2(0.0f);
  const Vec2 parent_pivot = parent ? parent->pivot_ : Vec2(0.0f);
  parent_size_ = parent_size;
  // Anchors 0 to 1 in a parent 400 wide with a size delta of -20 give a width of 380; equal
  // anchors leave the size delta alone as the size.
  size_ = (anchor_max_ - anchor_min_) * parent_size + size_delta_;
  // The anchor point at this pivot's fraction, measured from the parent's pivot. In a parent 400
  // wide with pivot 0.5, both anchors at 1 give 200, the right edge.
  const Vec2 reference = parent_size * (glm::mix(anchor_min_, anchor_max_, pivot_) - parent_pivot);
  const Transform* parent_transform = t.parent();
  const ObjectId parent_id = parent_transform ? parent_transform->game_object().id() : ObjectId{};
  if (!synced_ || parent_id != synced_parent_) {
    // New or re-parented: the Transform keeps its pose and the anchored position follows.
    anchored_ = local_xy - reference;
    synced_parent_ = parent_id;
    synced_ = true;
  } else {
    // Whatever differs from the last written position was moved by someone else. Written 200 and
    // now found at 230 adds 30, and the widget keeps that offset when the reference later shifts.
    anchored_ += local_xy - written_;
  }
  const Vec2 want = reference + anchored_;
  // Either way of taking the anchored position leaves the Transform where it is unless the
  // reference moved, so an idle widget causes no write.
  if (want != local_xy) t.set_local_position({want.x, want.y, local.z});
  written_ = want;
  pass_down();
}

void RectTransform::set_anchor_min(Vec2 a) {
  sync();
  anchor_min_ = a;
  sync_with(parent_rect_transform());
}

void RectTransform::set_anchor_max(Vec2 a) {
  sync();
  anchor_max_ = a;
  sync_with(parent_rect_transform());
}

void RectTransform::set_anchors(Vec2 min, Vec2 max) {
  // The first sync fixes the anchored position against the old anchors, so the new ones move the
  // widget. It also makes the parent's size current for the sync_with below.
  sync();
  anchor_min_ = min;
  anchor_max_ = max;
  sync_with(parent_rect_transform());
}

void RectTransform::set_pivot(Vec2 p) {
  sync();
  pivot_ = p;
  sync_with(parent_rect_transform());
}

Vec2 RectTransform::anchored_position() const {
  sync();
  return anchored_;
}

void RectTransform::set_anchored_position(Vec2 p) {
  // Takes in a pending outside move before the assignment; left for later, it would be added on
  // top of p.
  sync();
  anchored_ = p;
  sync_with(parent_rect_transform());
}

void RectTransform::set_size_delta(Vec2 d) {
  sync();
  size_delta_ = d;
  sync_with(parent_rect_transform());
}

Vec2 RectTransform::size() const {
  sync();
  return size_;
}

void RectTransform::set_size(Vec2 size) {
  sync();
  // Solves the size formula for the delta: 300 wide, stretched across a parent of 400, needs -100.
  size_delta_ = size - (anchor_max_ - anchor_min_) * parent_size_;
  sync_with(parent_rect_transform());
}

void RectTransform::set_width(float width) { set_size({width, size().y}); }

void RectTransform::set_height(float height) { set_size({size().x, height}); }

Rect RectTransform::rect() const {
  sync();
  return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

std::array<Vec3, 4> RectTransform::world_corners() const {
  // rect() must come before the matrix is read, as its sync may rewrite the local positions of
  // this object and its parents.
  const Rect r = rect();
  const Mat4& m = transform().local_to_world();
  const Vec2 lo = r.min();
  const Vec2 hi = r.max();
  return {Vec3(m * Vec4(lo.x, lo.y, 0.0f, 1.0f)), Vec3(m * Vec4(lo.x, hi.y, 0.0f, 1.0f)),
          Vec3(m * Vec4(hi.x, hi.y, 0.0f, 1.0f)), Vec3(m * Vec4(hi.x, lo.y, 0.0f, 1.0f))};
}

namespace {

template <class Corners>
Rect bounds(const Corners& corners) {
  // Starts from a real corner, since starting from zero would stretch the box to the origin.
  Vec2 lo(corners[0]);
  Vec2 hi(corners[0]);
  for (const auto& c : corners) {
    lo = glm::min(lo, Vec2(c));
    hi = glm::max(hi, Vec2(c));
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

Rect RectTransform::world_rect() const { return bounds(world_corners()); }

Rect RectTransform::canvas_rect() const {
  const Canvas* canvas = root_canvas();
  if (!canvas) return world_rect();
  const RectTransform& root = RectTransform::of(canvas->game_object());
  const Rect root_rect = root.rect();
  const std::array<Vec3, 4> corners = world_corners();
  const Mat4 to_canvas = root.transform().world_to_local();
  std::array<Vec2, 4> local;
  // Subtracting the root's low corner moves the origin from its pivot to its bottom-left: in a
  // 1080 x 1920 canvas with pivot 0.5, the centre becomes (540, 960).
  for (std::size_t i = 0; i < corners.size(); ++i)
    local[i] = Vec2(to_canvas * Vec4(corners[i], 1.0f)) - root_rect.min();
  return bounds(local);
}

std::array<Vec2, 4> RectTransform::screen_corners() const {
  const float height = screen_height();
  const std::array<Vec3, 4> world = world_corners();
  std::array<Vec2, 4> screen;
  for (std::size_t i = 0; i < world.size(); ++i) screen[i] = {world[i].x, height - world[i].y};
  return screen;
}

Rect RectTransform::screen_rect() const { return bounds(screen_corners()); }

bool RectTransform::contains_screen_point(Vec2 screen_point) const {
  const Rect r = rect();
  const Vec4 world(screen_point.x, screen_height() - screen_point.y, 0.0f, 1.0f);
  // The point is brought into local space, so a rotated widget is tested by its true shape and not
  // its bounding box.
  const Vec2 local(transform().world_to_local() * world);
  return r.contains(local);
}

Canvas* RectTransform::root_canvas() const {
  const GameObject* object = &game_object();
  while (true) {
    const Transform* parent = object->transform().parent();
    const bool parent_is_ui = parent && parent->game_object().get_component<RectTransform>();
    // Only the topmost rectangle's canvas counts; nested ones are passed over.
    if (!parent_is_ui) return object->get_component<Canvas>();
    object = &parent->game_object();
  }
}

float RectTransform::screen_height() const {
  if (const Canvas* canvas = root_canvas()) return canvas->screen_size().y;
  const Input* input = world().services().find<Input>();
  return input ? input->screen_size().y : k_fallback_screen_height;
}

}  // namespace engine

#include "engine/core/transform.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/contact_system.hpp"  // root_moved
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/view/view_system.hpp"

namespace engine {
namespace {

struct WorldPose {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale{1.0f};
};

Vec3 safe_divide(Vec3 a, Vec3 b) {
  auto div = [](float x, float y) { return std::abs(y) > 1e-12f ? x / y : 0.0f; };
  return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

}  // namespace

const Object* RefTraits<Transform>::to_object(const Transform* t) { return &t->game_object(); }
Transform* RefTraits<Transform>::from_object(Object* o) { return &static_cast<GameObject*>(o)->transform(); }

// Setting the value a transform already holds changes nothing: game code that re-sets a pose
// every frame does not make its whole subtree compose again.
void Transform::set_local_position(Vec3 p) {
  if (p == local_position_) return;
  local_position_ = p;
  local_changed();
}

void Transform::set_local_rotation(Quat q) {
  const Quat normalized = glm::normalize(q);
  if (normalized == local_rotation_) return;
  local_rotation_ = normalized;
  local_changed();
}

Vec3 Transform::local_euler_angles() const { return euler_from_quat(local_rotation_); }
void Transform::set_local_euler_angles(Vec3 degrees) { set_local_rotation(quat_from_euler(degrees)); }

void Transform::set_local_scale(Vec3 s) {
  if (s == local_scale_) return;
  local_scale_ = s;
  local_changed();
}

void Transform::set_local_pose(Vec3 position, Quat rotation, Vec3 scale) {
  const Quat normalized = glm::normalize(rotation);
  if (position == local_position_ && normalized == local_rotation_ && scale == local_scale_) return;
  local_position_ = position;
  local_rotation_ = normalized;
  local_scale_ = scale;
  local_changed();
}

// A root's world translation is its local position, bit for bit (trs_matrix puts it there).
Vec3 Transform::position() const { return parent_ ? Vec3(local_to_world()[3]) : local_position_; }

void Transform::set_position(Vec3 p) {
  set_local_position(parent_ ? parent_->inverse_transform_point(p) : p);
}

// Not cached: reads are rare next to the per-frame sync of every matrix, and the chain is short.
Quat Transform::rotation() const { return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_; }

void Transform::set_rotation(Quat q) {
  set_local_rotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vec3 Transform::euler_angles() const { return euler_from_quat(rotation()); }
void Transform::set_euler_angles(Vec3 degrees) { set_rotation(quat_from_euler(degrees)); }

Vec3 Transform::lossy_scale() const { return parent_ ? parent_->lossy_scale() * local_scale_ : local_scale_; }

const Mat4& Transform::local_to_world() const {
  refresh();
  return composed_world();
}

// An identity child stores no world pose of its own: it is its parent's.
const Mat4& Transform::composed_world() const {
  return kind_ == LocalKind::identity && parent_ ? parent_->composed_world() : world_;
}

Mat4 Transform::world_to_local() const { return glm::inverse(local_to_world()); }

Vec3 Transform::forward() const { return rotation() * k_forward; }
Vec3 Transform::right() const { return rotation() * k_right; }
Vec3 Transform::up() const { return rotation() * k_up; }

Vec3 Transform::transform_point(Vec3 p) const { return Vec3(local_to_world() * Vec4(p, 1.0f)); }
Vec3 Transform::inverse_transform_point(Vec3 p) const { return Vec3(world_to_local() * Vec4(p, 1.0f)); }
Vec3 Transform::transform_direction(Vec3 d) const { return rotation() * d; }

void Transform::look_at(Vec3 world_target, Vec3 world_up) {
  set_rotation(look_rotation(world_target - position(), world_up));
}

void Transform::set_parent(Transform* new_parent, bool keep_world) {
  if (new_parent == parent_) return;
  for (const Transform* t = new_parent; t; t = t->parent_)
    if (t == this) {
      log_error("set_parent: \"" + owner_.name() + "\" cannot become a child of itself or its own child");
      return;
    }
  // Read only when kept: a child made under its parent (every arrow) composes nothing here.
  const WorldPose world = keep_world ? WorldPose{position(), rotation(), lossy_scale()} : WorldPose{};
  const bool was_active = owner_.active_in_hierarchy();

  detach_from_parent();
  attach_to(new_parent);
  owner_.world().view().transform_reshaped(owner_);
  if (keep_world) {
    if (parent_)
      set_local_pose(parent_->inverse_transform_point(world.position),
                     glm::inverse(parent_->rotation()) * world.rotation,
                     safe_divide(world.scale, parent_->lossy_scale()));
    else
      set_local_pose(world.position, world.rotation, world.scale);
  }
  local_dirty_ = true;  // composed from another parent now
  // By index: a component told may add another.
  for (std::size_t i = 0; i < owner_.components_.size(); ++i) owner_.components_[i]->on_parent_changed();

  const bool now_active = owner_.active_self() && (!parent_ || parent_->owner_.active_in_hierarchy());
  if (now_active != was_active) {
    if (now_active)
      owner_.world().activate_tree(owner_);
    else
      owner_.world().deactivate_tree(owner_);
  }
}

void Transform::detach_from_parent() {
  if (parent_) {
    auto& siblings = parent_->children_;
    // Searching from the back: the newest child is the one most often removed.
    auto it = std::find(siblings.rbegin(), siblings.rend(), this);
    siblings.erase(std::next(it).base());
    // A root keeps the scene its old root was in.
    Scene& scene = parent_->owner_.scene();
    parent_->children_left();
    parent_ = nullptr;
    owner_.scene_ = &scene;
  } else if (owner_.scene_) {
    auto& roots = owner_.scene_->roots_;
    auto it = std::find(roots.rbegin(), roots.rend(), &owner_);
    if (it != roots.rend()) roots.erase(std::next(it).base());
  }
}

void Transform::attach_to(Transform* new_parent) {
  parent_ = new_parent;
  if (parent_) {
    if (colliders_ > 0) owner_.world().contacts().root_moved();  // a root no more
    if (parent_->children_.capacity() == 0) owner_.world().spare_child_lists_.lend_to(parent_->children_);
    parent_->children_.push_back(this);
    raise_above();
    owner_.scene_ = nullptr;
    if (!parent_->parent_) owner_.world().keep_synced(*parent_);
  } else {
    owner_.scene_->roots_.push_back(&owner_);
    owner_.world().keep_synced(*this);
  }
}

int Transform::sibling_index() const {
  auto index_in = [](const auto& list, const auto* item) {
    return static_cast<int>(std::find(list.begin(), list.end(), item) - list.begin());
  };
  return parent_ ? index_in(parent_->children_, this) : index_in(owner_.scene().roots(), &owner_);
}

namespace {
template <class T>
void move_within(std::vector<T>& list, T item, int index) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
}
}  // namespace

void Transform::set_sibling_index(int index) {
  if (parent_)
    move_within(parent_->children_, this, index);
  else
    move_within(owner_.scene().roots_, &owner_, index);
}

void Transform::set_as_last_sibling() { set_sibling_index(std::numeric_limits<int>::max()); }

Transform* Transform::find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty() && node) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const Transform* c : node->children_)
      if (c->owner_.name() == name) {
        next = c;
        break;
      }
    node = next;
  }
  return const_cast<Transform*>(node);
}

bool Transform::is_child_of(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

const Transform& Transform::root() const { return const_cast<Transform*>(this)->root(); }

void Transform::local_changed() {
  local_dirty_ = true;
  if (!parent_) {
    if (colliders_ > 0) owner_.world().contacts().root_moved();
    owner_.world().keep_synced(*this);
  }
  const bool plain = local_rotation_ == Quat(1.0f, 0.0f, 0.0f, 0.0f) && local_scale_ == Vec3(1.0f);
  const LocalKind was = std::exchange(kind_, !plain                          ? LocalKind::general
                                             : local_position_ == Vec3(0.0f) ? LocalKind::identity
                                                                             : LocalKind::translation);
  if (kind_ == was) return;
  if (was == LocalKind::identity && children_.empty()) raise_above();  // the only kind change that asks more
  owner_.world().view().transform_reshaped(owner_);
}

bool Transform::stale() const {
  return local_dirty_ || (parent_ && (parent_->stale() || parent_->version_ != parent_version_));
}

void Transform::refresh() const {
  if (!stale()) return;
  if (parent_) parent_->refresh();
  compose(parent_);
}

namespace {

// world = parent * local for affine matrices, one 4-wide vector per column: the sync runs
// this for every moving object each frame.
void affine_multiply(const WorldColumns& p, const Mat4& local, Mat4& out) {
  for (int c = 0; c < 4; ++c) {
    Lane4 column = p.c[0] * local[c][0] + p.c[1] * local[c][1] + p.c[2] * local[c][2];
    if (c == 3) column += p.c[3];
    store_lanes(column, out[c]);
  }
}

}  // namespace

void Transform::compose(const Transform* parent) const {
  if (!parent) {
    if (local_dirty_) local_ = trs_matrix(local_position_, local_rotation_, local_scale_);
    local_dirty_ = false;
    world_ = local_;
    ++version_;
    return;
  }
  follow(*parent, WorldColumns(parent->composed_world()));
}

// Inlined into the sync's loop, which runs it for every moving object each frame.
inline void Transform::follow(const Transform& parent, const WorldColumns& parent_world) const {
  if (local_dirty_) {
    if (kind_ == LocalKind::general) local_ = trs_matrix(local_position_, local_rotation_, local_scale_);
    local_dirty_ = false;
  }
  if (kind_ == LocalKind::translation)
    parent_world.store_translated(parent_world.translated(local_position_), world_);
  else if (kind_ == LocalKind::general)
    affine_multiply(parent_world, local_, world_);
  parent_version_ = parent.version_;
  ++version_;
}

void Transform::sync_subtree(bool compose_leaves) const {
  refresh();
  // A node whose state is at most this has nothing below it for the sync.
  const ChildrenState left = compose_leaves ? ChildrenState::passive : ChildrenState::leaves;
  if (children_state() > left) sync_children(left);
}

// An identity leaf (an arrow's model) is left behind: its world is its parent's as it is, and
// the version it lags by (or its dirty flag) makes any reader that checks (local_to_world) refresh it.
Transform::ChildrenState Transform::asked_of_parent() const {
  if (children_.empty()) return kind_ == LocalKind::identity ? ChildrenState::passive : ChildrenState::leaves;
  return children_state() == ChildrenState::passive ? ChildrenState::leaves : ChildrenState::active;
}

Transform::ChildrenState Transform::work_out_children_state() const {
  ChildrenState state = ChildrenState::passive;
  for (const Transform* c : children_) {
    state = std::max(state, c->asked_of_parent());
    if (state == ChildrenState::active) break;
  }
  children_state_ = state;
  return state;
}

// A known state only ever rises here, so a swarm's core that gains and loses an arrow a frame
// is never scanned again; what it says may be more than is needed, never less.
void Transform::raise_above() const {
  for (const Transform* t = this; t->parent_; t = t->parent_) {
    ChildrenState& above = t->parent_->children_state_;
    if (above == ChildrenState::unknown) continue;  // worked out when next asked, this one included
    const ChildrenState asked = t->asked_of_parent();
    if (asked <= above) return;
    above = asked;
  }
}

// Less may be needed below now: only an active state, which the sync pays for most, is worked
// out again.
void Transform::children_left() {
  if (children_state_ == ChildrenState::active) children_state_ = ChildrenState::unknown;
}

void Transform::sync_children(ChildrenState left) const {
  const WorldColumns world(composed_world());
  for (const Transform* c : children_) {
    if (c->parent_version_ != version_ || c->local_dirty_) c->follow(*this, world);
    if (c->children_state() > left) c->sync_children(left);
  }
}

}  // namespace engine

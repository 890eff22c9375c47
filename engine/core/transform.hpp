#pragma once
// Local pose relative to the parent (world = parent * local, TRS) and the ordered child list.
//
// Why it is fast: world matrices are cached with version stamps instead of dirty flags pushed
// down the tree: a node is current when its local pose is unchanged and its parent still has
// the version the node was composed from. Moving a swarm root then costs nothing until the
// world is read, and the per-frame sync recomposes each stale node once, top-down, from the
// parent's columns held in registers. Each node knows the kind of its local pose: an identity
// node shares its parent's matrix, a translation-only node (an arrow in its ring) moves one
// column of it, and only the rest multiply. An identity leaf (an arrow's model) is not visited
// at all: its world is its parent's; each node remembers whether its children are all such.
// Setting a pose a node already holds changes nothing.
//
// What it must not lose: every reader either calls local_to_world (or world_version), which
// refreshes the chain above it, or runs right after the sync (synced_world); the translation
// shortcut computes the same bits as the full multiply, so pictures and replays do not move.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {

class GameObject;
struct WorldColumns;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& game_object() const { return owner_; }

  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p);
  Quat local_rotation() const { return local_rotation_; }
  void set_local_rotation(Quat q);
  Vec3 local_euler_angles() const;
  void set_local_euler_angles(Vec3 degrees);
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s);
  void set_local_pose(Vec3 position, Quat rotation, Vec3 scale);

  Vec3 position() const;
  void set_position(Vec3 p);
  Quat rotation() const;  // parent rotations times the local one; scale does not enter
  void set_rotation(Quat q);
  Vec3 euler_angles() const;
  void set_euler_angles(Vec3 degrees);
  Vec3 lossy_scale() const;
  const Mat4& local_to_world() const;
  Mat4 world_to_local() const;

  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;
  Vec3 transform_point(Vec3 local_point) const;
  Vec3 inverse_transform_point(Vec3 world_point) const;
  Vec3 transform_direction(Vec3 local_direction) const;
  void look_at(Vec3 world_target, Vec3 world_up = k_up);

  Transform* parent() const { return parent_; }
  // Keeps the world pose by default; with keep_world false the local values stay as they are.
  void set_parent(Transform* new_parent, bool keep_world = true);
  int child_count() const { return static_cast<int>(children_.size()); }
  Transform& child(int index) const { return *children_[static_cast<std::size_t>(index)]; }
  const std::vector<Transform*>& children() const { return children_; }
  int sibling_index() const;
  void set_sibling_index(int index);
  void set_as_first_sibling() { set_sibling_index(0); }
  void set_as_last_sibling();
  // Child by name path, "Podiums/Podium (20)"; inactive children count too.
  Transform* find(std::string_view path) const;
  bool is_child_of(const Transform& ancestor) const;
  Transform& root();
  const Transform& root() const;

  // Changes whenever the world matrix may have: a reader that kept something derived from it
  // (a collider's world shape) knows when to derive it again.
  std::uint32_t world_version() const {
    if (local_dirty_ || parent_) refresh();
    return version_;
  }

  // Brings the cached world matrices of this subtree up to date.
  void sync_world() const;
  // The world matrix as the last sync left it, without checking the parents for changes since:
  // for readers that run right after the world's sync (the frame extraction), thousands a frame.
  // The matrix returned belongs to the nearest transform that is not an identity child, which
  // keeps it at that address while it lives: the extraction holds on to it until this
  // transform changes kind or parent (see ViewSystem::transform_reshaped).
  const Mat4& synced_world() const {
    const Transform* t = this;
    while (t->kind_ == LocalKind::identity && t->parent_) t = t->parent_;
    return t->world_;
  }

 private:
  friend class GameObject;
  friend class World;
  void local_changed();
  bool stale() const;
  void refresh() const;
  void compose(const Transform* parent) const;
  void follow(const Transform& parent, const WorldColumns& parent_world) const;
  bool children_need_sync() const;
  void children_reshaped();
  const Mat4& composed_world() const;
  void sync_children() const;
  void detach_from_parent();
  void attach_to(Transform* new_parent);

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 local_position_{0.0f};
  Quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 local_scale_{1.0f};
  // Hot in the per-frame sync: kept together.
  mutable std::uint32_t version_ = 0;
  mutable std::uint32_t parent_version_ = 0;  // the parent's version world_ was composed from
  mutable bool local_dirty_ = true;
  // identity: the world pose is the parent's; translation: the parent's moved, local_ unused.
  enum class LocalKind : std::uint8_t { identity, translation, general };
  LocalKind kind_ = LocalKind::identity;
  // Whether the sync must visit the children: passive when all are identity leaves. Forgotten
  // (unknown) when a child comes, goes, gains a child or changes its local pose.
  enum class ChildrenState : std::uint8_t { unknown, passive, active };
  mutable ChildrenState children_state_ = ChildrenState::unknown;
  mutable Mat4 world_{1.0f};
  mutable Mat4 local_{1.0f};
};

template <>
struct RefTraits<Transform> {
  static const Object* to_object(const Transform* t);
  static Transform* from_object(Object* o);
};

}  // namespace engine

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
// Setting a pose a node already holds changes nothing. In a world that extracts its frame, a
// node with nothing below it to sync (an arrow in its ring) is not composed by the sync at all:
// the extraction composes each drawn one straight into its render item, and the node composes
// its own matrix only when asked, as its version stamps still say it is stale.
//
// What it must not lose: every reader either calls local_to_world (or world_version), which
// refreshes the chain above it, or runs right after the sync (synced_world); the translation
// shortcut computes the same bits as the full multiply, so pictures and replays do not move.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world_columns.hpp"

namespace engine {

class GameObject;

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

  // Brings the cached world matrices of this subtree up to date. With compose_leaves false, a
  // node that has nothing below it to sync is left to its reader (synced_own_world): a world
  // that extracts its frame reads every drawn arrow once anyway, and composes it there.
  // Inline: most roots (gates, walls) stand still with nothing below to sync, and cost this test.
  void sync_world(bool compose_leaves = true) const {
    if (local_dirty_ || parent_ || children_state_ != ChildrenState::passive) sync_subtree(compose_leaves);
  }
  // The transform whose matrix holds this one's world: itself, or for an identity child the
  // nearest one above that is not. It stays the same while this transform keeps its kind and
  // parent: the extraction holds on to it until then (see ViewSystem::transform_reshaped).
  const Transform& world_holder() const {
    const Transform* t = this;
    while (t->kind_ == LocalKind::identity && t->parent_) t = t->parent_;
    return *t;
  }
  // This transform's own world matrix, for readers that run right after the world's sync (the
  // frame extraction), thousands a frame: a leaf the sync left is composed here from its synced
  // parent, without checking the chain above for changes since.
  const Mat4& synced_own_world() const {
    if (local_dirty_ || (parent_ && parent_version_ != parent_->version_)) compose(parent_);
    return world_;
  }
  const Mat4& synced_world() const { return world_holder().synced_own_world(); }
  // The parent this transform only moves in (its pose only translates), else null. It stays
  // the same while this transform keeps its kind and parent.
  const Transform* translation_parent() const { return kind_ == LocalKind::translation ? parent_ : nullptr; }
  // For a reader that walks many holders: asks for the lines SyncedWorldReader reads.
  void prefetch_world() const { __builtin_prefetch(&local_position_); }

 private:
  friend class GameObject;
  friend class World;
  friend class SyncedWorldReader;
  friend class ContactSystem;
  void local_changed();
  bool stale() const;
  void refresh() const;
  void compose(const Transform* parent) const;
  void follow(const Transform& parent, const WorldColumns& parent_world) const;
  void raise_above() const;
  void children_left();
  const Mat4& composed_world() const;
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
  // What the sync must do below: nothing when all children are identity leaves (passive);
  // compose the children but nothing below them (leaves); more (active). Raised at once when a
  // node below comes, gains a child or changes kind; unknown until first needed.
  enum class ChildrenState : std::uint8_t { unknown, passive, leaves, active };
  mutable ChildrenState children_state_ = ChildrenState::unknown;
  bool restless_ = false;  // among the roots the world's sync visits
  std::uint16_t colliders_ = 0;  // registered with the contact system, which hears of a root's moves
  ChildrenState children_state() const {
    return children_state_ != ChildrenState::unknown ? children_state_ : work_out_children_state();
  }
  [[gnu::cold]] ChildrenState work_out_children_state() const;
  void sync_subtree(bool compose_leaves) const;
  void sync_children(ChildrenState left) const;
  ChildrenState asked_of_parent() const;  // what this node's parent has below on its account
  mutable Mat4 world_{1.0f};
  mutable Mat4 local_{1.0f};
};

// World matrices of the arrows in one parent's rings, many in a row, read right after the sync
// within one frame's reading, while no matrix changes: each is composed straight into `out`
// from the parent's columns, kept in registers for the run, and its transform is left as the
// sync left it: its version stamps still say it is stale, so a reader that checks composes it.
class SyncedWorldReader {
 public:
  // `parent` is the translation_parent() of the holders read.
  explicit SyncedWorldReader(const Transform& parent) : columns_(parent.composed_world()) {}
  // `local` is a holder's local position.
  void read_translated(Vec3 local, Mat4& out) const { columns_.store_translated(columns_.translated(local), out); }

 private:
  WorldColumns columns_;
};

template <>
struct RefTraits<Transform> {
  static const Object* to_object(const Transform* t);
  static Transform* from_object(Object* o);
};

}  // namespace engine

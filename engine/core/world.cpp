/*
 * Runs the game frame by frame and manages the life of game objects, from creation through awake,
 * enable and start to destruction. run_frame advances the clock, catches up on fixed steps, then
 * runs starts, updates, routines, tweens, delayed calls, late updates and view extraction in that
 * order. Components enter the callback lists through activate_component and leave them through
 * deactivate_component. Deferred destroys and scene loads wait for the end of the frame, and a
 * batch holds awakes back until its whole tree is built. Callbacks may destroy objects, so Refs
 * are tested again after user code has run.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/component_snapshot.hpp"
#include "engine/core/contact_system.hpp"
#include "engine/core/delayed_calls.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/core/tween_system.hpp"
#include "engine/view/view_system.hpp"

namespace engine {
namespace {

// These three index lists_, list_slot_ and k_list_bits alike, so their order must match; run_list
// sends whatever is not the first two to fixed_update.
constexpr int k_update_list = 0;
constexpr int k_late_list = 1;
constexpr int k_fixed_list = 2;
constexpr unsigned k_list_bits[3] = {k_wants_update, k_wants_late_update, k_wants_fixed_update};
// Fixed steps absorb float drift so 1/50 s frames give exactly one 0.02 s step each.
constexpr double k_fixed_epsilon = 1e-7;
constexpr const char* k_persistent_scene = "DontDestroyOnLoad";

void collect_flipped(GameObject& object, std::vector<Ref<GameObject>>& out);


}  // namespace

World::World(std::uint32_t seed)
    : random_(seed),
      active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>(k_persistent_scene)),
      routines_(std::make_unique<RoutineScheduler>(time_)),
      delayed_(std::make_unique<DelayedCalls>()),
      tweens_(std::make_unique<TweenSystem>(*this)),
      contacts_(std::make_unique<ContactSystem>(*this)),
      view_(std::make_unique<ViewSystem>(*this)) {}

// Objects go here, in the body, because their callbacks and deactivate_component still need the
// routine scheduler and other members, which are destroyed after the body ends.
World::~World() {
  destroy_scene_objects(*active_);
  destroy_scene_objects(*persistent_);
}

GameObject& World::create_object(std::string name, Transform* parent) {
  auto* object = new GameObject(*this, std::move(name));
  // The stamp tells end_batch and component_attached which objects belong to the batch now open.
  if (batch_depth_ > 0) {
    object->batch_ = batch_serial_;
    batch_objects_.push_back(object);
  }
  // Straight under its parent: with nothing on it or below it yet, only its activity follows.
  if (parent) {
    object->transform().attach_to(parent);
    object->active_in_hierarchy_ = parent->game_object().active_in_hierarchy();
  } else {
    object->scene_ = active_.get();
    active_->roots_.push_back(object);
    keep_synced(object->transform());
  }
  return *object;
}

// The parent is set before the batch closes, so awake already sees the object in its final place
// in the hierarchy.
GameObject& World::instantiate(const Template& build, Transform* parent) {
  begin_batch();
  GameObject& root = build(*this);
  if (parent) root.transform().set_parent(parent, false);
  end_batch();
  return root;
}

void World::begin_batch() {
  // Nested batches share the serial of the outermost one, so a template that instantiates others
  // is woken as one tree.
  if (batch_depth_++ == 0) ++batch_serial_;
}

void World::end_batch() {
  if (--batch_depth_ > 0) return;
  // Taken out, not borrowed: an awake below may open a batch of its own. The storage goes back
  // afterwards, so instantiating thousands of arrows does not allocate these lists each time.
  auto objects = std::move(batch_objects_);
  auto components = std::move(batch_components_);
  auto order = std::move(batch_order_);
  batch_objects_.clear();
  batch_components_.clear();
  batch_order_.clear();
  const std::uint64_t serial = batch_serial_;
  // Tree order: walk down from each built object whose parent was not built with it.
  auto walk = [&](auto&& self, GameObject& o) -> void {
    order.push_back(o);
    for (Transform* c : o.transform().children())
      if (c->game_object().batch_ == serial) self(self, c->game_object());
  };
  for (const Ref<GameObject>& ref : objects) {
    GameObject* o = ref.get();
    if (!o) continue;
    const Transform* p = o->transform().parent();
    // Starting from the topmost built objects makes parents wake before children, whatever order
    // they were created in. If B is created first and then put under A, B is skipped here and the
    // walk from A yields A, B.
    if (!p || p->game_object().batch_ != serial) walk(walk, *o);
  }
  for (const Ref<GameObject>& ref : order) {
    GameObject* o = ref.get();
    if (!o || !o->active_in_hierarchy()) continue;
    for (const Ref<Component>& c : ComponentSnapshot(*o))
      if (c && ref && ref->active_in_hierarchy()) activate_component(*c);
  }
  // Components the batch added to objects built before it.
  for (const Ref<Component>& ref : components)
    if (Component* c = ref.get(); c && c->owner_->active_in_hierarchy()) activate_component(*c);

  auto give_back = [](auto& scratch, auto& member) {
    scratch.clear();
    // A member that has gained entries meanwhile keeps them, and the scratch storage is let go
    // instead.
    if (member.empty()) member.swap(scratch);
  };
  give_back(objects, batch_objects_);
  give_back(components, batch_components_);
  give_back(order, batch_order_);
}

// Outside a batch a component on an active object wakes at once; on an inactive object it waits
// for activate_tree.
void World::component_attached(Component& c) {
  if (batch_depth_ > 0) {
    // An object the batch built is woken whole by its end.
    if (c.owner_->batch_ != batch_serial_) batch_components_.push_back(c);
    return;
  }
  if (c.owner_->active_in_hierarchy()) activate_component(c);
}

namespace {

// The object and every descendant whose own flag lets the change through.
void collect_flipped(GameObject& object, std::vector<Ref<GameObject>>& out) {
  out.push_back(object);
  for (Transform* child : object.transform().children()) {
    GameObject& c = child->game_object();
    // A child that is switched off itself cuts off its whole subtree, which is inactive both
    // before and after the change.
    if (c.active_self()) collect_flipped(c, out);
  }
}

}  // namespace

void World::activate_tree(GameObject& object) {
  std::vector<Ref<GameObject>> flipped;
  collect_flipped(object, flipped);
  // Flags first, so callbacks see a consistent hierarchy.
  for (const auto& ref : flipped) ref->active_in_hierarchy_ = true;
  if (batch_depth_ > 0) {
    // The batch's end wakes what it built; objects from before it are handed over here.
    for (const auto& ref : flipped)
      if (ref->batch_ != batch_serial_)
        for (const auto& c : ref->components_) batch_components_.push_back(*c);
    return;
  }
  for (const auto& ref : flipped)
    for (const Ref<Component>& c : ComponentSnapshot(*ref))
      if (c && ref && ref->active_in_hierarchy_) activate_component(*c);
}

void World::deactivate_tree(GameObject& object) {
  std::vector<Ref<GameObject>> flipped;
  collect_flipped(object, flipped);
  for (const auto& ref : flipped) ref->active_in_hierarchy_ = false;
  for (const auto& ref : flipped)
    for (const Ref<Component>& c : ComponentSnapshot(*ref))
      if (c && ref && !ref->active_in_hierarchy_) deactivate_component(*c, true);
}

// Awake runs once in a component's life, even if the component is disabled; on_enable needs the
// enabled flag as well. Both flags are set before their callbacks, so a callback that leads back
// here does not run them twice.
void World::activate_component(Component& c) {
  Ref<Component> ref(c);
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
    // Awake may have destroyed the component or deactivated its object, and then on_enable must
    // not follow.
    if (!ref || !c.owner_->active_in_hierarchy()) return;
  }
  if (c.enabled_ && !c.enable_called_) {
    c.enable_called_ = true;
    c.on_enable();
    // If on_enable disabled the component again, deactivate_component has cleared enable_called_,
    // and listing it now would leave a disabled component receiving updates.
    if (ref && c.enable_called_) list_add(c);
  }
}

void World::deactivate_component(Component& c, bool object_deactivated) {
  // Routines belong to the object's activity, not to the component's enabled flag.
  if (object_deactivated && c.routine_count_ > 0) routines_->stop_owned_by(c);
  // Pairs on_disable with an earlier on_enable: a component that was never enabled has its
  // routines stopped above but gets no on_disable.
  if (!c.enable_called_) return;
  c.enable_called_ = false;
  list_remove(c);
  c.on_disable();
}

// A component that wants start is queued first and comes back here from run_starts, so none of its
// update callbacks can run before start.
void World::list_add(Component& c) {
  if (!c.started_) {
    if (!(c.callbacks_ & k_wants_start)) {
      c.started_ = true;
    } else {
      // Disabling and enabling again before start has run must not queue the component twice.
      if (!c.start_queued_) {
        c.start_queued_ = true;
        pending_start_.push_back(c);
      }
      return;
    }
  }
  if (c.update_asleep_) return;
  for (int i = 0; i < 3; ++i)
    if ((c.callbacks_ & k_list_bits[i]) && c.list_slot_[i] < 0) {
      // The slot makes removal a direct lookup, and a value of zero or more marks the component as
      // already listed.
      c.list_slot_[i] = static_cast<std::int32_t>(lists_[i].size());
      // The list holds a raw pointer, so list_remove must clear the slot before the component is
      // freed.
      lists_[i].push_back(&c);
    }
}

void World::list_remove(Component& c) {
  for (int i = 0; i < 3; ++i)
    if (c.list_slot_[i] >= 0) {
      // Nulled rather than erased: run_list may be walking this list by index, and the slots of
      // later components would shift.
      lists_[i][static_cast<std::size_t>(c.list_slot_[i])] = nullptr;
      c.list_slot_[i] = -1;
      lists_dirty_ = true;
    }
}

void World::compact_lists() {
  if (!lists_dirty_) return;
  lists_dirty_ = false;
  for (auto& list : lists_) {
    // Survivors keep their order and get new slots below: A, null, B becomes A, B, and B moves
    // from slot 2 to 1. No run_list may be on the stack while this happens.
    std::erase(list, nullptr);
  }
  for (int i = 0; i < 3; ++i)
    for (std::size_t k = 0; k < lists_[i].size(); ++k) lists_[i][k]->list_slot_[i] = static_cast<std::int32_t>(k);
}

void World::run_starts() {
  // A start may activate further components; the loop takes them in too, so they start before this
  // frame's updates.
  while (!pending_start_.empty()) {
    auto batch = std::exchange(pending_start_, {});
    for (const Ref<Component>& ref : batch) {
      Component* c = ref.get();
      if (!c) continue;
      // Cleared even when start is skipped below; otherwise a component disabled while it waited
      // could not be queued again by list_add.
      c->start_queued_ = false;
      if (c->started_ || !c->enable_called_) continue;
      c->started_ = true;
      c->start();
      if (ref && c->enable_called_) list_add(*c);
    }
  }
}

void World::run_list(int list) {
  // Index loop: callbacks may add components (appended) or remove them (nulled).
  auto& entries = lists_[list];
  // The size is read anew on each turn, so a component listed during the pass is still called in
  // this pass.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Component* c = entries[i];
    if (!c) continue;
    switch (list) {
      case k_update_list: c->update(); break;
      case k_late_list: c->late_update(); break;
      default: c->fixed_update(); break;
    }
  }
}

void World::fixed_step() {
  ++time_.fixed_step_count;
  run_list(k_fixed_list);
  lap(FrameStage::fixed_updates);
  // Contacts step after the fixed updates and so work from what those have moved; routines waiting
  // for the fixed step resume after both.
  contacts_->step();
  lap(FrameStage::contacts);
  routines_->resume_fixed_step();
  lap(FrameStage::fixed_routines);
}

void World::run_frame(double real_delta) {
  time_.unscaled_delta_time = static_cast<float>(real_delta);
  time_.real_time += real_delta;
  // The cap applies before the time scale: with a maximum of 0.1 and a scale of 0.5, a 1 s hitch
  // advances game time by 0.05 s. That also limits how many fixed steps one slow frame can cause.
  const float delta =
      static_cast<float>(std::min(real_delta, static_cast<double>(time_.maximum_delta_time))) * time_.time_scale;
  time_.delta_time = delta;
  time_.time += delta;
  ++time_.frame_count;

  if (profile_) profile_->begin_frame();
  frame_hooks_.run();
  lap(FrameStage::hooks);

  fixed_accumulator_ += delta;
  // The remainder carries over: with 0.02 s steps, a 0.05 s frame runs two and leaves 0.01 s for
  // the next frame. Components still waiting for start are not listed yet, so these steps pass
  // them by.
  while (fixed_accumulator_ + k_fixed_epsilon >= time_.fixed_delta_time) {
    fixed_accumulator_ -= time_.fixed_delta_time;
    time_.delta_time = time_.fixed_delta_time;
    fixed_step();
  }
  // During the fixed steps delta_time held the step length; updates need the frame's own delta
  // back.
  time_.delta_time = delta;

  run_starts();
  lap(FrameStage::starts);
  run_list(k_update_list);
  lap(FrameStage::updates);
  routines_->resume_update();
  lap(FrameStage::routines);
  // Tweens move after updates and routines but before late updates, so late_update code such as a
  // following camera reads the tweened poses.
  tweens_->update(delta);
  lap(FrameStage::tweens);
  delayed_->run_due(time_.time);
  lap(FrameStage::delayed_calls);

  run_list(k_late_list);
  lap(FrameStage::late_updates);
  sync_roots();
  lap(FrameStage::transform_sync);
  view_->extract();
  lap(FrameStage::extraction);

  routines_->resume_end_of_frame();
  lap(FrameStage::end_of_frame_routines);
  // Destroys come first, so those still pending are done before the old scene is torn down.
  // Compaction comes last because both steps before it can null list slots.
  flush_destroys();
  flush_scene_load();
  compact_lists();
  lap(FrameStage::destroys_and_loads);
  if (profile_) profile_->end_frame();
}

void World::keep_synced(Transform& root) {
  // The flag mirrors membership in restless_roots_ and keeps a root from being listed twice.
  if (root.restless_) return;
  root.restless_ = true;
  restless_roots_.push_back(root.game_object());
}

void World::sync_roots() {
  // A frame that is extracted composes the leaves it draws while it reads them.
  const bool compose_leaves = !view_->extracting();
  std::erase_if(restless_roots_, [compose_leaves](const Ref<GameObject>& ref) {
    GameObject* object = ref.get();
    if (!object) return true;
    Transform& root = object->transform_;
    if (!root.parent_) root.sync_world(compose_leaves);
    // Synced, a root with nothing below it is clean until its pose changes again.
    const bool keep = !root.parent_ && !root.children_.empty();
    // Must agree with what is returned: a dropped root whose flag stayed true would be ignored by
    // keep_synced from then on.
    root.restless_ = keep;
    return !keep;
  });
}

void World::step(int frames, double delta) {
  for (int i = 0; i < frames; ++i) run_frame(delta);
}

// The object keeps running until flush_destroys, but the flag is visible at once, and the tween
// system already treats such a target as gone.
void World::destroy(GameObject& object) {
  if (object.destroy_pending_) return;
  object.destroy_pending_ = true;
  pending_destroy_objects_.push_back(object);
}

// Asking twice is harmless: the first pass frees the component and the second Ref then reads null.
void World::destroy(Component& component) { pending_destroy_components_.push_back(component); }

void World::destroy_callbacks(GameObject& object) {
  Ref<GameObject> ref(object);
  // Set before any callback, so destroying the same object from inside its own callbacks returns
  // early in destroy_immediate.
  object.being_destroyed_ = true;
  const ComponentSnapshot components(object);
  for (const Ref<Component>& c : components)
    if (c && ref) {
      c->being_destroyed_ = true;
      deactivate_component(*c, true);
    }
  // A second pass, so the object's components have all been disabled before the first on_destroy
  // runs. Those that never awoke get none.
  for (const Ref<Component>& c : components)
    if (c && ref && c->awoken_) c->on_destroy();
  // A child whose own destroy is already under way (it may be what destroyed this object) has
  // had its callbacks.
  for (std::size_t i = 0; ref && i < object.transform().children().size(); ++i)
    if (GameObject& child = object.transform().children()[i]->game_object(); !child.being_destroyed_)
      destroy_callbacks(child);
}

// Runs no callbacks and frees children before their parent. The caller must already have unhooked
// the object from its parent or its scene's roots.
void World::delete_tree(GameObject* object) {
  for (Transform* child : object->transform().children()) delete_tree(&child->game_object());
  spare_child_lists_.take_back(object->transform_.children_);
  spare_component_lists_.take_back(object->components_);
  delete object;
}

void World::destroy_immediate(GameObject& object) {
  if (object.being_destroyed_) return;
  Ref<GameObject> ref(object);
  destroy_callbacks(object);
  // A callback may have destroyed an ancestor, and this object with it.
  if (!ref) return;
  object.transform().detach_from_parent();
  delete_tree(&object);
}

void World::destroy_immediate(Component& component) {
  if (component.being_destroyed_) return;
  Ref<Component> ref(component);
  component.being_destroyed_ = true;
  deactivate_component(component, true);
  if (ref && component.awoken_) component.on_destroy();
  if (!ref) return;
  auto& list = component.owner_->components_;
  // The owner holds the component by unique_ptr, so erasing the entry frees it.
  std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void World::flush_destroys() {
  // Walked from scratch lists that keep their storage: destroy callbacks may ask for more.
  while (!pending_destroy_objects_.empty() || !pending_destroy_components_.empty()) {
    // The swap leaves the pending list empty for requests made by the callbacks. If destroying
    // object A asks for object B, B goes in the next round of this same flush.
    destroying_components_.swap(pending_destroy_components_);
    for (const Ref<Component>& ref : destroying_components_)
      if (Component* c = ref.get()) destroy_immediate(*c);
    destroying_components_.clear();
    destroying_objects_.swap(pending_destroy_objects_);
    for (const Ref<GameObject>& ref : destroying_objects_)
      if (GameObject* o = ref.get()) destroy_immediate(*o);
    destroying_objects_.clear();
  }
}

void World::destroy_scene_objects(Scene& scene) {
  // Destroy callbacks may create objects of their own; they go with the scene too. A callback
  // that always makes another would never let this end, so after a few rounds they go silently.
  constexpr int k_rounds = 8;
  for (int round = 0; round < k_rounds && !scene.roots_.empty(); ++round) {
    // Copied, because destroying a root changes scene.roots_ under the loop.
    std::vector<Ref<GameObject>> roots(scene.roots_.begin(), scene.roots_.end());
    for (const Ref<GameObject>& ref : roots)
      if (GameObject* o = ref.get()) destroy_immediate(*o);
  }
  while (!scene.roots_.empty()) {
    GameObject* o = scene.roots_.back();
    scene.roots_.pop_back();
    o->scene_ = nullptr;
    delete_tree(o);
  }
}

void World::dont_destroy_on_load(GameObject& object) {
  // The whole tree moves, even when a child was passed, since a scene lists roots and a child
  // follows its root.
  GameObject& root = object.transform().root().game_object();
  if (root.scene_ == persistent_.get()) return;
  // Takes the root off its old scene's list; left on both, it would still be destroyed at the next
  // load.
  root.transform().detach_from_parent();
  root.scene_ = persistent_.get();
  persistent_->roots_.push_back(&root);
}

void World::move_to_active_scene(GameObject& object) {
  // Unlike dont_destroy_on_load, this cuts the object loose from its parent and moves just its own
  // subtree.
  object.transform().set_parent(nullptr);
  if (object.scene_ == active_.get()) return;
  object.transform().detach_from_parent();
  object.scene_ = active_.get();
  active_->roots_.push_back(&object);
}

void World::register_scene(std::string name, SceneBuilder build) { scene_builders_[std::move(name)] = std::move(build); }

// Records the name and leaves the work to the end of the frame; a later call in the same frame
// replaces an earlier one, while an unknown name leaves the pending load as it was.
bool World::load_scene(std::string_view name) {
  if (!scene_builders_.contains(std::string(name))) {
    log_error("no scene named \"" + std::string(name) + "\"");
    return false;
  }
  pending_scene_ = name;
  return true;
}

void World::flush_scene_load() {
  if (pending_scene_.empty()) return;
  // Taken out before any user code runs, so a load_scene call from a destroy callback or an awake
  // is kept for the next frame.
  const std::string name = std::exchange(pending_scene_, {});
  destroy_scene_objects(*active_);
  active_ = std::make_unique<Scene>(name);
  // Batched, so no awake runs until the builder has made the whole scene and objects can find one
  // another.
  begin_batch();
  scene_builders_.at(name)(*this);
  end_batch();
}

GameObject* World::find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  GameObject* found = nullptr;
  each_root([&](GameObject& root) {
    // For "A/B/C" the root must be named A, and "B/C" is looked up below it. If that match is
    // missing or inactive, another root named A may still supply one.
    if (found || root.name() != head) return;
    GameObject* candidate = slash == std::string_view::npos ? &root : root.find(path.substr(slash + 1));
    if (candidate && candidate->active_in_hierarchy()) found = candidate;
  });
  return found;
}

namespace {

template <class F>
void each_active(GameObject& o, F&& f) {
  // An inactive object hides its whole subtree, so the walk need not go below it.
  if (!o.active_in_hierarchy()) return;
  f(o);
  for (Transform* c : o.transform().children()) each_active(c->game_object(), f);
}

}  // namespace

GameObject* World::find_with_tag(std::string_view tag) const {
  GameObject* found = nullptr;
  each_root([&](GameObject& root) {
    each_active(root, [&](GameObject& o) {
      if (!found && o.compare_tag(tag)) found = &o;
    });
  });
  return found;
}

// Results come root by root, parents before their children. The pointers are plain ones and hold
// only until the objects are destroyed.
std::vector<GameObject*> World::find_all_with_tag(std::string_view tag) const {
  std::vector<GameObject*> found;
  each_root([&](GameObject& root) {
    each_active(root, [&](GameObject& o) {
      if (o.compare_tag(tag)) found.push_back(&o);
    });
  });
  return found;
}

void World::report_unhandled_message(std::string_view message, const GameObject& target) {
  // Logged once per message name for the life of the world, whichever target it was sent to, so a
  // message sent each frame does not flood the log.
  if (reported_messages_.emplace(message).second)
    log_debug("no receiver for message \"" + std::string(message) + "\" on \"" + target.name() + "\"");
}

}  // namespace engine

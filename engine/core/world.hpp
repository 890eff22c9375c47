#pragma once
// The world owns the scenes, every game object in them and the per-frame machinery. One frame:
//  1. frame-start hooks, phase by phase (see FramePhase): drivers, host messages, input, UI,
//     host replies
//  2. fixed steps while the accumulator allows: fixed updates, contact step, fixed-step routines
//  3. pending start callbacks
//  4. updates, then routines, then tweens, then due delayed calls
//  5. late updates, world transforms brought up to date, then the picture extracted (when the
//     host asked for frames)
//  6. end-of-frame routines, then pending destroys and scene loads
// The host draws the extracted picture once run_frame returns.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/frame_hooks.hpp"
#include "engine/core/frame_profile.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle_table.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/core/spare_lists.hpp"
#include "engine/core/time.hpp"

namespace engine {

class ContactSystem;
class DelayedCalls;
class RoutineScheduler;
class TweenSystem;
class ViewSystem;

// Builds a whole object tree and returns its root; see World::instantiate.
using Template = std::function<GameObject&(World&)>;

class World {
 public:
  explicit World(std::uint32_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // A new root object in the active scene (or a child of `parent`, local pose kept).
  GameObject& create_object(std::string name, Transform* parent = nullptr);
  // Builds the tree first, then gives each component awake and enable in tree order.
  GameObject& instantiate(const Template& build, Transform* parent = nullptr);
  void destroy(GameObject& object);
  void destroy(Component& component);
  void destroy_immediate(GameObject& object);
  void destroy_immediate(Component& component);
  void dont_destroy_on_load(GameObject& object);
  // Makes the object a root of the active scene, keeping its world pose.
  void move_to_active_scene(GameObject& object);

  void register_scene(std::string name, SceneBuilder build);
  // Replaces the active scene at the end of this frame; false for an unknown name.
  bool load_scene(std::string_view name);
  Scene& active_scene() { return *active_; }
  Scene& persistent_scene() { return *persistent_; }

  GameObject* find(std::string_view path) const;
  GameObject* find_with_tag(std::string_view tag) const;
  std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
  template <class T>
  T* find_object_of_type(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> find_objects_of_type(bool include_inactive = false) const;

  const Time& time() const { return time_; }
  void set_time_scale(float scale) { time_.time_scale = scale; }
  void set_fixed_delta_time(float seconds) { time_.fixed_delta_time = seconds; }
  Random& random() { return random_; }

  void run_frame(double real_delta);
  // Deterministic driver: `frames` frames of `delta` seconds of real time each.
  void step(int frames, double delta = 1.0 / 60.0);
  // The hook runs at every frame start for as long as the returned FrameHook lives.
  FrameHook on_frame_start(FramePhase phase, std::function<void()> hook) {
    return frame_hooks_.add(phase, std::move(hook));
  }

  // While set, each frame adds its stages' times to the profile; nullptr stops that.
  void set_profile(FrameProfile* profile) { profile_ = profile; }

  Services& services() { return services_; }
  const HandleTable& handles() const { return handles_; }
  TweenSystem& tweens() { return *tweens_; }
  ContactSystem& contacts() { return *contacts_; }
  // Visual components, render assets and the picture each frame leaves for the host to draw.
  ViewSystem& view() { return *view_; }
  const ViewSystem& view() const { return *view_; }
  RoutineScheduler& routines() { return *routines_; }
  DelayedCalls& delayed_calls() { return *delayed_; }

  // Visits every loaded scene's roots: the active scene, then the persistent one.
  template <class F>
  void each_root(F&& f) const;

  // Reported once per message name in the debug log.
  void report_unhandled_message(std::string_view message, const GameObject& target);

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;

  void begin_batch();
  void end_batch();
  void component_attached(Component& c);
  void activate_tree(GameObject& object);
  void deactivate_tree(GameObject& object);
  void activate_component(Component& c);
  void deactivate_component(Component& c, bool object_deactivated);
  void list_add(Component& c);
  void list_remove(Component& c);
  void run_starts();
  void run_list(int list);
  void fixed_step();
  void lap(FrameStage stage) {
    if (profile_) profile_->lap(stage);
  }
  // The sync visits the root from now on, for as long as it has something below it to sync.
  void keep_synced(Transform& root);
  void sync_roots();
  void flush_destroys();
  void flush_scene_load();
  void compact_lists();
  void destroy_callbacks(GameObject& object);
  void delete_tree(GameObject* object);
  void destroy_scene_objects(Scene& scene);

  // First of all: every object in the world holds a slot until it is gone.
  HandleTable handles_;
  // Before the services: they hold FrameHooks that are dropped when they go.
  FrameHooks frame_hooks_;
  Time time_;
  Random random_;
  // Declared first among the owners so they go last: objects torn down in ~World may use them.
  Services services_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::unordered_map<std::string, SceneBuilder> scene_builders_;
  std::string pending_scene_;
  std::vector<Component*> lists_[3];
  bool lists_dirty_ = false;
  std::vector<Ref<Component>> pending_start_;
  std::vector<Ref<GameObject>> pending_destroy_objects_;
  std::vector<Ref<Component>> pending_destroy_components_;
  std::vector<Ref<GameObject>> destroying_objects_;  // scratch for flush_destroys
  std::vector<Ref<Component>> destroying_components_;
  int batch_depth_ = 0;
  std::uint64_t batch_serial_ = 0;
  std::vector<Ref<GameObject>> batch_objects_;
  std::vector<Ref<Component>> batch_components_;
  std::vector<Ref<GameObject>> batch_order_;  // scratch for end_batch
  // The roots the sync visits: each with children, and each other one changed since its last
  // sync. A root that stands still with nothing below it (a gate) is not even looked at.
  std::vector<Ref<GameObject>> restless_roots_;
  // The component and child lists of objects gone, for the objects made next.
  SpareLists<std::unique_ptr<Component>> spare_component_lists_;
  SpareLists<Transform*> spare_child_lists_;
  double fixed_accumulator_ = 0.0;
  FrameProfile* profile_ = nullptr;
  std::unordered_set<std::string> reported_messages_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<DelayedCalls> delayed_;
  std::unique_ptr<TweenSystem> tweens_;
  std::unique_ptr<ContactSystem> contacts_;
  std::unique_ptr<ViewSystem> view_;
};

template <class F>
void World::each_root(F&& f) const {
  for (const Scene* scene : {active_.get(), persistent_.get()})
    for (GameObject* root : scene->roots()) f(*root);
}

template <class T>
std::vector<T*> World::find_objects_of_type(bool include_inactive) const {
  std::vector<T*> found;
  each_root([&](GameObject& root) {
    auto part = root.get_components_in_children<T>(include_inactive);
    found.insert(found.end(), part.begin(), part.end());
  });
  return found;
}

template <class T>
T* World::find_object_of_type(bool include_inactive) const {
  T* found = nullptr;
  each_root([&](GameObject& root) {
    if (!found) found = root.get_component_in_children<T>(include_inactive);
  });
  return found;
}

}  // namespace engine

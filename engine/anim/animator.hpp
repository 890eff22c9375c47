#pragma once
// Plays one clip at a time out of named states. Time advances in update by game time × speed; a
// disabled animator is paused. Each event fires once per pass over its time, in time order, also
// when one frame jumps past several.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {

class CanvasGroup;
class GameObject;

class Animator : public Component {
 public:
  // A state of the same name is replaced.
  void add_state(std::string name, std::shared_ptr<const AnimationClip> clip);
  // The state is named after the clip.
  void add_state(std::shared_ptr<const AnimationClip> clip);
  bool has_state(std::string_view name) const;

  // Starts the state from time 0, also when it is the current one. An unknown state logs an error
  // and changes nothing.
  bool play(std::string_view state);

  // "" before the first play.
  const std::string& current_state() const;
  // A state is playing and, unless it loops, has not reached its end; pausing does not stop it.
  bool is_playing() const { return playing_; }
  // Seconds into the current pass of the clip.
  float state_time() const { return time_; }
  // Passes completed plus the fraction of this one; a finished clip reads 1.
  float normalized_time() const;
  float speed() const { return speed_; }
  // Negative speeds count as 0.
  void set_speed(float speed) { speed_ = speed; }

  void update() override;

 private:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    std::vector<std::size_t> event_order;  // indices into clip->events by time, ties in list order
  };
  struct Binding {
    Ref<GameObject> target;
    Ref<CanvasGroup> group;
  };

  int find_state(std::string_view name) const;
  void advance(float seconds);
  bool fire_events(const AnimationClip& clip, float up_to, const Ref<Animator>& self, std::uint64_t serial);
  void bind(const AnimationClip& clip);
  bool sample(const AnimationClip& clip, float t, const Ref<Animator>& self, std::uint64_t serial);
  static bool still_current(const Ref<Animator>& self, std::uint64_t serial);

  std::vector<State> states_;
  std::vector<Binding> bindings_;
  int current_ = -1;
  float time_ = 0.0f;
  int loops_ = 0;
  std::size_t next_event_ = 0;
  float speed_ = 1.0f;
  // Grows on every play and state change, so code running from inside an event or pose change can
  // tell that what it was doing is stale.
  std::uint64_t serial_ = 0;
  bool playing_ = false;
  bool settled_ = false;  // a clip that does not loop has ended and sent its last events
  bool bound_ = false;
};

}  // namespace engine

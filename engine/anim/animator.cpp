/*
 * Plays one named clip at a time on a game object and its children. A call to play only resets the
 * cursor; the next update advances the time, resolves the track paths once, writes the sampled
 * values and then sends the events that have come due. Events and activation changes run outside
 * code that may restart, disable or destroy this animator, so after each of them the work goes on
 * only if still_current agrees. A finished clip settles, and its update sleeps until play wakes
 * it.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/canvas_group.hpp"

namespace engine {

namespace {

constexpr float k_active_threshold = 0.5f;

// current_state returns a reference, so the case without a state needs a string that outlives the
// call.
const std::string k_no_state;

// An axis without keys keeps the value passed in, so a track can drive x alone and leave y and z
// as they are.
Vec3 sample_axes(const AnimationTrack& track, float t, Vec3 value) {
  if (!track.x.empty()) value.x = track.x.evaluate(t);
  if (!track.y.empty()) value.y = track.y.evaluate(t);
  if (!track.z.empty()) value.z = track.z.evaluate(t);
  return value;
}

bool has_all_axes(const AnimationTrack& track) { return !track.x.empty() && !track.y.empty() && !track.z.empty(); }

}  // namespace

// Adds a state or replaces the one of the same name in place, which keeps the indices of the
// others, and so current_, valid.
void Animator::add_state(std::string name, std::shared_ptr<const AnimationClip> clip) {
  if (!clip) {
    log_error("animator on \"" + game_object().name() + "\": state \"" + name + "\" has no clip");
    return;
  }
  State state{std::move(name), std::move(clip), {}};
  // The clip is shared and const, so its events are ordered through a list of indices: events at
  // 0.5 and 0.2 give the order 1, 0. The stable sort keeps events of equal time in the clip's
  // order.
  state.event_order.resize(state.clip->events.size());
  std::iota(state.event_order.begin(), state.event_order.end(), std::size_t{0});
  const auto& events = state.clip->events;
  std::stable_sort(state.event_order.begin(), state.event_order.end(),
                   [&](std::size_t a, std::size_t b) { return events[a].time < events[b].time; });

  const int existing = find_state(state.name);
  if (existing < 0) {
    states_.push_back(std::move(state));
    return;
  }
  states_[static_cast<std::size_t>(existing)] = std::move(state);
  // The old clip's cursor and bindings mean nothing for the new one.
  if (existing == current_) play(states_[static_cast<std::size_t>(existing)].name);
}

void Animator::add_state(std::shared_ptr<const AnimationClip> clip) {
  // The name is copied before the clip is moved away; a null clip gets an empty name and is turned
  // down by the other overload.
  std::string name = clip ? clip->name : std::string();
  add_state(std::move(name), std::move(clip));
}

bool Animator::has_state(std::string_view name) const { return find_state(name) >= 0; }

int Animator::find_state(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

// An unknown name is logged and leaves the current playback untouched. Playing the current state
// again restarts it from zero.
bool Animator::play(std::string_view state) {
  const int index = find_state(state);
  if (index < 0) {
    log_error("animator on \"" + game_object().name() + "\": no state \"" + std::string(state) + "\"");
    return false;
  }
  current_ = index;
  time_ = 0.0f;
  loops_ = 0;
  next_event_ = 0;
  playing_ = true;
  settled_ = false;
  // Paths are resolved afresh at the next advance, so children added or replaced since the last
  // play are found.
  bound_ = false;
  // Tells an advance still on the call stack that its playback is over, even when the same state
  // was started again.
  ++serial_;
  set_update_asleep(false);
  return true;
}

const std::string& Animator::current_state() const {
  return current_ < 0 ? k_no_state : states_[static_cast<std::size_t>(current_)].name;
}

// Whole passes plus the fraction of the current one: three loops and 0.5 s into a 2 s clip give
// 3.25. A clip without length counts as finished, at 1.
float Animator::normalized_time() const {
  if (current_ < 0) return 0.0f;
  const float length = states_[static_cast<std::size_t>(current_)].clip->duration();
  if (length <= 0.0f) return 1.0f;
  return static_cast<float>(loops_) + time_ / length;
}

void Animator::update() {
  // Thousands of arrow models hold an animator that has finished its pop-in: let them sleep.
  if (current_ < 0 || settled_) {
    set_update_asleep(true);
    return;
  }
  // A negative speed counts as zero, so time stands still and does not run backwards.
  advance(time().delta_time * std::max(speed_, 0.0f));
}

// The reference is tested first because a handler may have destroyed the animator; its members may
// be read only after that.
bool Animator::still_current(const Ref<Animator>& self, std::uint64_t serial) {
  const Animator* a = self.get();
  return a && a->serial_ == serial && a->is_active_and_enabled() && !a->game_object().destroy_pending();
}

// Sends the events of each completed pass, then samples and sends what is due in the current one.
// With a length of 1, time 0.9 and a step of 0.3, the events up to 1.0 go out, then the clip is
// sampled at 0.2 and the new pass's events up to 0.2 follow.
void Animator::advance(float seconds) {
  const Ref<Animator> self(this);
  const std::uint64_t serial = serial_;
  // Held here so the clip outlives a handler that replaces the state or destroys this animator.
  const std::shared_ptr<const AnimationClip> clip = states_[static_cast<std::size_t>(current_)].clip;
  const float length = clip->duration();
  // A looping clip of zero length would never leave the loop below, so it is played as a single
  // pass.
  const bool loop = clip->loop && length > 0.0f;
  if (!bound_) bind(*clip);

  float t = time_ + seconds;
  while (loop && t >= length) {
    // Set before the events go out: if a handler disables the animator, the next advance starts
    // from the end and sends the rest of this pass before wrapping.
    time_ = length;
    if (!fire_events(*clip, length, self, serial)) return;
    t -= length;
    time_ = 0.0f;
    ++loops_;
    next_event_ = 0;
  }
  time_ = std::min(t, length);
  // Sampling comes before the events, so their handlers find the objects already posed for this
  // time.
  if (!sample(*clip, time_, self, serial)) return;
  if (!loop && time_ >= length) playing_ = false;
  if (!fire_events(*clip, time_, self, serial)) return;
  // Kept running until the last events are out, so an animator paused by one of them sends the rest later.
  if (!playing_) settled_ = true;
}

bool Animator::fire_events(const AnimationClip& clip, float up_to, const Ref<Animator>& self, std::uint64_t serial) {
  for (;;) {
    // Looked up afresh: a handler may add states and move this vector.
    const std::vector<std::size_t>& order = states_[static_cast<std::size_t>(current_)].event_order;
    if (next_event_ >= order.size()) return true;
    const AnimationEvent& event = clip.events[order[next_event_]];
    // An event exactly at up_to is sent. One placed beyond an explicit clip length is not reached.
    if (event.time > up_to) return true;
    // Moved on before sending, so an event whose handler disables the animator is not sent again
    // on resuming.
    ++next_event_;
    game_object().send(event.message);
    if (!still_current(self, serial)) return false;
  }
}

// Resolves targets once per play, so a missing child is logged once and not at each frame. Its
// binding stays empty and sample passes over it.
void Animator::bind(const AnimationClip& clip) {
  bindings_.assign(clip.tracks.size(), {});
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    GameObject* target = &game_object();
    if (!track.path.empty()) {
      Transform* found = transform().find(track.path);
      target = found ? &found->game_object() : nullptr;
    }
    if (!target) {
      log_error("animator on \"" + game_object().name() + "\": clip \"" + clip.name + "\" has no child \"" +
                track.path + "\"");
      continue;
    }
    bindings_[i].target = target;
    if (track.property == AnimatedProperty::Alpha) {
      bindings_[i].group = target->get_component<CanvasGroup>();
      if (!bindings_[i].group)
        log_error("animator on \"" + game_object().name() + "\": clip \"" + clip.name + "\" fades \"" +
                  target->name() + "\", which has no canvas group");
    }
  }
  bound_ = true;
}

// Applies the tracks in list order, so the later of two tracks on the same property wins. Returns
// false when an activation change has ended or paused this playback, and the caller must then
// stop.
bool Animator::sample(const AnimationClip& clip, float t, const Ref<Animator>& self, std::uint64_t serial) {
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    GameObject* target = bindings_[i].target.get();
    if (!target) continue;
    Transform& tf = target->transform();
    switch (track.property) {
      case AnimatedProperty::LocalPosition:
        tf.set_local_position(sample_axes(track, t, tf.local_position()));
        break;
      case AnimatedProperty::LocalRotation: {
        // With all three axes keyed the current angles would be overwritten, so reading them back
        // from the rotation is skipped.
        const Vec3 held = has_all_axes(track) ? Vec3(0.0f) : tf.local_euler_angles();
        tf.set_local_rotation(quat_from_euler(sample_axes(track, t, held)));
        break;
      }
      case AnimatedProperty::LocalScale:
        tf.set_local_scale(sample_axes(track, t, tf.local_scale()));
        break;
      case AnimatedProperty::Alpha:
        if (CanvasGroup* group = bindings_[i].group.get(); group && !track.x.empty())
          group->set_alpha(track.x.evaluate(t));
        break;
      case AnimatedProperty::Active: {
        if (track.x.empty()) break;
        const bool on = track.x.evaluate_step(t) > k_active_threshold;
        // The flag is set only when it changes, so a held value does not repeat the call at each
        // frame.
        if (target->active_self() == on) break;
        // Activation callbacks may do anything to this animator.
        target->set_active(on);
        if (!still_current(self, serial)) return false;
        break;
      }
    }
  }
  return true;
}

}  // namespace engine

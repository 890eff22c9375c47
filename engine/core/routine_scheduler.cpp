/*
 * Runs coroutines owned by components, resuming each in the pass that matches the wait it last
 * asked for. A co_await lands in request, which records the kind, frame and due time in the
 * routine's state; the three resume passes test those fields and hand the matches to resume.
 * Stopping marks a state dead at once, but compact frees it only when no resumption is under way.
 */
#include "engine/core/routine_scheduler.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {

// Real time is a sum of frame deltas; without slack a 0.5 s wait could miss by one ulp.
constexpr double k_time_epsilon = 1e-9;

}  // namespace

void Wait::await_suspend(Routine::Handle h) const noexcept { h.promise().state->request(kind, seconds); }

// A wait_seconds(0.5) begun at game time 2.0 is due at 2.5, however long that takes in real time.
void RoutineState::request(WaitKind wait, double seconds) {
  kind = wait;
  stamp = time->frame_count;
  due = wait == WaitKind::GameSeconds ? time->time + seconds
        : wait == WaitKind::RealSeconds ? time->real_time + seconds
                                        : 0.0;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : routines_)
    if (s->handle) s->handle.destroy();
}

// Runs the routine up to its first wait before returning, so it may already have finished when the
// caller gets the id. Ids count from 1, which leaves 0 to mean not started.
RoutineId RoutineScheduler::start(Component& owner, Routine routine) {
  if (!owner.game_object().active_in_hierarchy()) {
    log_error("routine not started: \"" + owner.game_object().name() + "\" is inactive");
    return 0;
  }
  auto state = std::make_unique<RoutineState>();
  state->handle = routine.release();
  state->handle.promise().state = state.get();
  state->owner = &owner;
  state->time = &time_;
  state->id = next_id_++;
  ++owner.routine_count_;
  RoutineState& s = *state;
  const RoutineId id = s.id;
  routines_.push_back(std::move(state));
  ++depth_;
  resume(s);
  --depth_;
  compact();
  return id;
}

void RoutineScheduler::resume(RoutineState& s) {
  s.running = true;
  s.handle.resume();
  s.running = false;
  if (s.handle.done() || s.dead) kill(s);
}

// A running coroutine must not be destroyed, so one that stops itself is only marked here; resume
// calls this again once it has suspended, and the dead flag keeps the owner's count from dropping
// twice.
void RoutineScheduler::kill(RoutineState& s) {
  if (!s.dead) {
    s.dead = true;
    --s.owner->routine_count_;
  }
  if (!s.running && s.handle) {
    s.handle.destroy();
    s.handle = {};
  }
}

void RoutineScheduler::stop(RoutineId id) {
  for (auto& s : routines_)
    if (s->id == id && !s->dead) kill(*s);
  compact();
}

void RoutineScheduler::stop_owned_by(const Component& owner) {
  for (auto& s : routines_)
    if (s->owner == &owner && !s->dead) kill(*s);
  compact();
}

std::size_t RoutineScheduler::running_count() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->dead; }));
}

template <class Due>
void RoutineScheduler::resume_where(Due&& due) {
  if (routines_.empty()) return;  // most frames of a world that runs none: three passes a frame
  // Routines that wait again, or start, during this pass wait for the next one.
  std::vector<RoutineState*> ready;
  for (auto& s : routines_)
    if (!s->dead && due(*s)) ready.push_back(s.get());
  // Keeps compact from freeing states that ready still points to when a resumed routine stops
  // another.
  ++depth_;
  for (RoutineState* s : ready)
    if (!s->dead) resume(*s);
  --depth_;
  compact();
}

void RoutineScheduler::resume_fixed_step() {
  resume_where([](const RoutineState& s) { return s.kind == WaitKind::FixedStep; });
}

void RoutineScheduler::resume_update() {
  const Time& t = time_;
  resume_where([&t](const RoutineState& s) {
    // A wait begun in frame 10 resumes in frame 11 at the earliest, even wait_seconds(0).
    if (t.frame_count <= s.stamp) return false;
    switch (s.kind) {
      case WaitKind::Frame: return true;
      case WaitKind::GameSeconds: return t.time + k_time_epsilon >= s.due;
      case WaitKind::RealSeconds: return t.real_time + k_time_epsilon >= s.due;
      default: return false;
    }
  });
}

void RoutineScheduler::resume_end_of_frame() {
  resume_where([](const RoutineState& s) { return s.kind == WaitKind::EndOfFrame; });
}

void RoutineScheduler::compact() {
  if (depth_ > 0) return;
  std::erase_if(routines_, [](const auto& s) { return s->dead && !s->handle; });
}

}  // namespace engine

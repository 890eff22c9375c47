#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/routine.hpp"

namespace engine {

class Component;
struct Time;

struct RoutineState {
  Routine::Handle handle;
  Component* owner = nullptr;
  const Time* time = nullptr;
  RoutineId id = 0;
  WaitKind kind = WaitKind::Frame;
  double due = 0.0;
  std::uint64_t stamp = 0;  // frame in which the wait began
  bool running = false;
  bool dead = false;  // finished or stopped; its frame is gone or goes once it suspends

  void request(WaitKind wait, double seconds);
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineId start(Component& owner, Routine routine);
  void stop(RoutineId id);
  void stop_owned_by(const Component& owner);
  std::size_t running_count() const;

  void resume_fixed_step();
  void resume_update();
  void resume_end_of_frame();

 private:
  template <class Due>
  void resume_where(Due&& due);
  void resume(RoutineState& state);
  void kill(RoutineState& state);
  void compact();

  const Time& time_;
  std::vector<std::unique_ptr<RoutineState>> routines_;
  RoutineId next_id_ = 1;
  int depth_ = 0;  // resumptions under way; states are freed only at depth 0
};

}  // namespace engine

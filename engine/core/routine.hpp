#pragma once
// Routines are coroutines a component starts; each co_await names what it waits for:
//   co_await next_frame();  co_await wait_seconds(0.5);  co_await wait_real_seconds(0.5);
//   co_await end_of_frame();  co_await next_fixed_step();
// A fixed-step wait begun in a fixed update resumes after that same step's contacts.
#include <cstdint>
#include <exception>

#include "engine/core/coro.hpp"

namespace engine {

struct RoutineState;
using RoutineId = std::uint64_t;

enum class WaitKind { Frame, GameSeconds, RealSeconds, EndOfFrame, FixedStep };

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

struct Wait {
  WaitKind kind;
  double seconds = 0.0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

inline Wait next_frame() { return {WaitKind::Frame}; }
inline Wait wait_seconds(double s) { return {WaitKind::GameSeconds, s}; }
inline Wait wait_real_seconds(double s) { return {WaitKind::RealSeconds, s}; }
inline Wait end_of_frame() { return {WaitKind::EndOfFrame}; }
inline Wait next_fixed_step() { return {WaitKind::FixedStep}; }

}  // namespace engine

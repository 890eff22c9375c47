#pragma once
// The only place that includes the coroutine header: the browser toolchain we plan for has
// only the experimental one.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif

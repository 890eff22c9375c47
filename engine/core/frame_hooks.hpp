#pragma once
// What runs at the start of each frame, before any fixed step: phase by phase, and within a
// phase in the order the hooks were added. A hook runs for as long as the FrameHook that adding
// it returned is alive, and never after; a FrameHook must not outlive its world.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

enum class FramePhase : std::uint8_t {
  drivers,        // the app's drivers read or act on what the last frame left: a script or the
                  // bot plays as the player (its presses are latched below), the run reporter
  host_messages,  // what the host sent since the last frame reaches its objects
  input,          // the frame's pointer state is latched
  ui,             // widgets hear the latched pointer
  host_replies,   // a stand-in host answers; what it sends arrives next frame
};

class FrameHooks;

class [[nodiscard]] FrameHook {
 public:
  FrameHook() = default;
  ~FrameHook() { disconnect(); }
  FrameHook(FrameHook&& other) noexcept;
  FrameHook& operator=(FrameHook&& other) noexcept;
  FrameHook(const FrameHook&) = delete;
  FrameHook& operator=(const FrameHook&) = delete;

  void disconnect();

 private:
  friend class FrameHooks;
  FrameHook(FrameHooks& hooks, std::uint64_t id) : hooks_(&hooks), id_(id) {}

  FrameHooks* hooks_ = nullptr;
  std::uint64_t id_ = 0;
};

class FrameHooks {
 public:
  FrameHook add(FramePhase phase, std::function<void()> hook);
  // A hook added while they run first runs next frame; one disconnected while they run (even
  // its own) does not run again.
  void run();

 private:
  friend class FrameHook;
  struct Entry {
    FramePhase phase;
    std::uint64_t id;
    std::function<void()> hook;
    bool removed = false;
  };
  void insert(Entry entry);
  void remove(std::uint64_t id);

  std::vector<Entry> entries_;  // by phase, then by id
  std::vector<Entry> added_while_running_;
  std::uint64_t next_id_ = 1;
  bool running_ = false;
};

}  // namespace engine

/*
 * Carries messages from the host's threads to game objects on the world's frame. post() appends to
 * a locked queue, and a frame-start hook empties it and sends each message to a root object found
 * by name.
 */
#include "engine/host/host_messages.hpp"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

struct HostMessages::Queue {
  struct Message {
    std::string object;
    std::string method;
    std::string argument;
  };
  explicit Queue(World& w) : world(w) {}

  void deliver() {
    // Taken out first: whatever the handlers post belongs to the next frame.
    std::vector<Message> now;
    {
      // Held only for the swap: a handler that calls post() during delivery would otherwise
      // deadlock on this non-recursive mutex.
      const std::lock_guard lock(mutex);
      now = std::exchange(messages, {});
    }
    for (const Message& m : now) {
      // Runs before the lookup, so the observer also sees messages whose object is unknown.
      if (observer) observer(m.object, m.method, m.argument);
      GameObject* target = nullptr;
      world.each_root([&](GameObject& root) {
        // The first root with the name wins. Sending waits until the walk is over, so handlers do
        // not run in the middle of it.
        if (!target && root.name() == m.object) target = &root;
      });
      if (!target) {
        log_debug("host message \"" + m.method + "\" for unknown object \"" + m.object + "\"");
        continue;
      }
      // An unknown method is reported by the world's unhandled-message line.
      target->send(m.method, m.argument);
    }
  }

  World& world;
  mutable std::mutex mutex;  // the host may post from its own threads
  std::vector<Message> messages;
  // Not guarded by the mutex, so set it on the thread that runs the frames.
  Observer observer;
};

// The hook's initializer reads queue_, so queue_ must be declared before hook_.
HostMessages::HostMessages(World& world)
    : queue_(std::make_unique<Queue>(world)),
      hook_(world.on_frame_start(FramePhase::host_messages, [queue = queue_.get()] { queue->deliver(); })) {}

HostMessages::~HostMessages() = default;

void HostMessages::post(std::string object, std::string method, std::string argument) {
  const std::lock_guard lock(queue_->mutex);
  queue_->messages.push_back({std::move(object), std::move(method), std::move(argument)});
}

std::size_t HostMessages::pending() const {
  const std::lock_guard lock(queue_->mutex);
  // Messages already taken by a running deliver() no longer count.
  return queue_->messages.size();
}

void HostMessages::set_observer(Observer observer) { queue_->observer = std::move(observer); }

}  // namespace engine

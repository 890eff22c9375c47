#pragma once
// Messages from the host to scene objects. They may be posted at any time and from any thread;
// each is delivered on the game thread at the start of the next frame, in posting order, to the
// root object of that name in any loaded scene (active or not) through GameObject::send.
// Messages posted while delivering wait for the frame after.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/frame_hooks.hpp"

namespace engine {

class World;

class HostMessages {
 public:
  // Delivers at the start of each frame, in the host-messages phase.
  explicit HostMessages(World& world);
  ~HostMessages();
  HostMessages(const HostMessages&) = delete;
  HostMessages& operator=(const HostMessages&) = delete;

  void post(std::string object, std::string method, std::string argument);
  std::size_t pending() const;

  // Hears each message as it is delivered, before its target does: a session recorder.
  using Observer = std::function<void(const std::string& object, const std::string& method, const std::string& argument)>;
  void set_observer(Observer observer);

 private:
  struct Queue;
  std::unique_ptr<Queue> queue_;
  FrameHook hook_;
};

}  // namespace engine

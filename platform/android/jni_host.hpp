#pragma once
// The host activity reached through JNI. A call finds the activity's method of that name taking
// one int per argument and returning void, and calls it on the calling thread, which is attached
// to the VM for the call when it was not. A missing method, or a Java exception the method
// throws, is cleared and reported as one error line; nothing comes back to the caller.
//
// The activity answers through com.zandrel.skyvane.HostBridge.sendMessage, from any Java thread:
// the message is posted to the HostMessages given here and so reaches its object on the game
// thread at the next frame start. One JniHost takes messages at a time; while none does, the Java
// side keeps them and hands them over, in order, when the next one starts.
#include <jni.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/result.hpp"
#include "engine/host/host.hpp"

namespace engine {
class HostMessages;
}

namespace platform {

class JniHost final : public engine::Host {
 public:
  // env is the calling thread's; messages must outlive the host. HostBridge is loaded through the
  // activity's class loader, so this may run on any thread.
  static engine::Result<std::unique_ptr<JniHost>> create(JNIEnv& env, jobject activity,
                                                          engine::HostMessages& messages);
  ~JniHost() override;
  JniHost(const JniHost&) = delete;
  JniHost& operator=(const JniHost&) = delete;

  // Safe from any thread.
  void call(std::string_view method, std::span<const std::int32_t> args) override;

 private:
  JniHost(JNIEnv& env, JavaVM& vm, jobject activity, jclass bridge);
  engine::Result<> take_messages(JNIEnv& env, engine::HostMessages& messages);

  JavaVM& vm_;
  jobject activity_;       // global references
  jclass activity_class_;
  jclass bridge_;
  bool taking_messages_ = false;
};

}  // namespace platform

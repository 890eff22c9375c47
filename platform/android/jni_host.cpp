#include "platform/android/jni_host.hpp"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/host/host_messages.hpp"
#include "platform/android/java_string.hpp"

namespace platform {
namespace {

constexpr jint k_jni_version = JNI_VERSION_1_6;
constexpr const char* k_bridge_class = "com.zandrel.skyvane.HostBridge";
constexpr const char* k_post_name = "post";
constexpr const char* k_post_signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z";
constexpr const char* k_deliver_name = "deliverPending";
constexpr jint k_local_frame = 8;

// Where HostBridge.post puts messages; Java threads read it, the live JniHost sets and clears it.
std::mutex g_target_mutex;
engine::HostMessages* g_target = nullptr;

jboolean JNICALL post_message(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
  std::string object_name = to_utf8(*env, object);
  std::string method_name = to_utf8(*env, method);
  std::string argument = to_utf8(*env, text);
  const std::lock_guard lock(g_target_mutex);
  if (!g_target) return JNI_FALSE;
  g_target->post(std::move(object_name), std::move(method_name), std::move(argument));
  return JNI_TRUE;
}

// The calling thread's JNIEnv; a thread that was not attached is for this object's life.
class ThreadEnv {
 public:
  explicit ThreadEnv(JavaVM& vm) : vm_(vm) {
    void* env = nullptr;
    const jint state = vm.GetEnv(&env, k_jni_version);
    if (state == JNI_OK) env_ = static_cast<JNIEnv*>(env);
    if (state != JNI_EDETACHED) return;
#ifdef __ANDROID__
    JNIEnv** out = &env_;
#else
    void** out = reinterpret_cast<void**>(&env_);
#endif
    attached_ = vm.AttachCurrentThread(out, nullptr) == JNI_OK;
    if (!attached_) env_ = nullptr;
  }
  ~ThreadEnv() {
    if (attached_) vm_.DetachCurrentThread();
  }
  ThreadEnv(const ThreadEnv&) = delete;
  ThreadEnv& operator=(const ThreadEnv&) = delete;

  JNIEnv* get() const { return env_; }

 private:
  JavaVM& vm_;
  JNIEnv* env_ = nullptr;
  bool attached_ = false;
};

// Clears the pending exception and names it by its toString(), or by a stand-in when even that
// throws.
std::string take_exception(JNIEnv& env) {
  const jthrowable error = env.ExceptionOccurred();
  env.ExceptionClear();
  std::string text = "a Java exception";
  const jclass type = error ? env.GetObjectClass(error) : nullptr;
  const jmethodID to_string = type ? env.GetMethodID(type, "toString", "()Ljava/lang/String;") : nullptr;
  const auto description = to_string ? static_cast<jstring>(env.CallObjectMethod(error, to_string)) : nullptr;
  if (env.ExceptionCheck())
    env.ExceptionClear();
  else if (description)
    text = to_utf8(env, description);
  env.DeleteLocalRef(description);
  env.DeleteLocalRef(type);
  env.DeleteLocalRef(error);
  return text;
}

// A method call's object result, or null with the exception cleared when it threw.
jobject call_object(JNIEnv& env, jobject target, jmethodID method, jstring argument = nullptr) {
  const jobject result = method ? env.CallObjectMethod(target, method, argument) : nullptr;
  return env.ExceptionCheck() ? nullptr : result;
}

// Through the activity's class loader: FindClass on a thread that native code attached sees
// only the system's classes. A local reference.
engine::Result<jclass> load_class(JNIEnv& env, jobject activity, const char* binary_name) {
  if (env.PushLocalFrame(k_local_frame) != JNI_OK) return engine::Error{take_exception(env)};
  // Each step runs only when the one before gave something; a null with no exception pending
  // is a class without a loader of its own.
  const jclass class_type = env.FindClass("java/lang/Class");
  const jmethodID get_loader =
      class_type ? env.GetMethodID(class_type, "getClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
  const jobject loader = get_loader ? call_object(env, env.GetObjectClass(activity), get_loader) : nullptr;
  const jclass loader_type = loader ? env.FindClass("java/lang/ClassLoader") : nullptr;
  const jmethodID load =
      loader_type ? env.GetMethodID(loader_type, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;") : nullptr;
  const jstring name = load ? env.NewStringUTF(binary_name) : nullptr;
  const jobject loaded = name ? call_object(env, loader, load, name) : nullptr;
  std::string error;
  if (!loaded) error = env.ExceptionCheck() ? take_exception(env) : "the activity's class has no class loader";
  const auto found = static_cast<jclass>(env.PopLocalFrame(loaded));
  if (!found) return engine::Error{"cannot load " + std::string(binary_name) + ": " + error};
  return found;
}

}  // namespace

engine::Result<std::unique_ptr<JniHost>> JniHost::create(JNIEnv& env, jobject activity,
                                                         engine::HostMessages& messages) {
  JavaVM* vm = nullptr;
  if (env.GetJavaVM(&vm) != JNI_OK) return engine::Error{"the JNI host finds no Java VM"};
  auto bridge = load_class(env, activity, k_bridge_class);
  if (!bridge) return engine::Error{bridge.error()};
  std::unique_ptr<JniHost> host(new JniHost(env, *vm, activity, bridge.value()));
  env.DeleteLocalRef(bridge.value());
  if (auto taken = host->take_messages(env, messages); !taken) return engine::Error{taken.error()};
  return host;
}

JniHost::JniHost(JNIEnv& env, JavaVM& vm, jobject activity, jclass bridge)
    : vm_(vm), activity_(env.NewGlobalRef(activity)), bridge_(static_cast<jclass>(env.NewGlobalRef(bridge))) {
  const jclass type = env.GetObjectClass(activity);
  activity_class_ = static_cast<jclass>(env.NewGlobalRef(type));
  env.DeleteLocalRef(type);
}

engine::Result<> JniHost::take_messages(JNIEnv& env, engine::HostMessages& messages) {
  {
    const std::lock_guard lock(g_target_mutex);
    if (g_target) return engine::Error{"another JNI host already takes the host's messages"};
    g_target = &messages;
    taking_messages_ = true;
  }
  // Bound here rather than by exported name, so the library's symbols stay its own.
  const JNINativeMethod post{const_cast<char*>(k_post_name), const_cast<char*>(k_post_signature),
                             reinterpret_cast<void*>(&post_message)};
  if (env.RegisterNatives(bridge_, &post, 1) != JNI_OK)
    return engine::Error{"cannot bind HostBridge.post: " + take_exception(env)};
  const jmethodID deliver = env.GetStaticMethodID(bridge_, k_deliver_name, "()V");
  if (!deliver) return engine::Error{"HostBridge has no deliverPending: " + take_exception(env)};
  env.CallStaticVoidMethod(bridge_, deliver);
  // The messages stay with HostBridge; they go with the next message sent.
  if (env.ExceptionCheck()) engine::log_error("host messages waiting in HostBridge: " + take_exception(env));
  return {};
}

JniHost::~JniHost() {
  if (taking_messages_) {
    const std::lock_guard lock(g_target_mutex);
    g_target = nullptr;
  }
  const ThreadEnv thread(vm_);
  if (JNIEnv* env = thread.get()) {
    env->DeleteGlobalRef(bridge_);
    env->DeleteGlobalRef(activity_class_);
    env->DeleteGlobalRef(activity_);
  }
}

void JniHost::call(std::string_view method, std::span<const std::int32_t> args) {
  const std::string name(method);
  const std::string signature = "(" + std::string(args.size(), 'I') + ")V";
  const auto fail = [&](const std::string& why) {
    engine::log_error("host call " + name + signature + " failed: " + why);
  };
  const ThreadEnv thread(vm_);
  JNIEnv* env = thread.get();
  if (!env) return fail("cannot attach the thread to the Java VM");
  const jmethodID id = env->GetMethodID(activity_class_, name.c_str(), signature.c_str());
  if (!id) {
    env->ExceptionClear();  // NoSuchMethodError, worded differently by each VM
    return fail("the activity has no such method");
  }
  std::vector<jvalue> values(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) values[i].i = args[i];
  env->CallVoidMethodA(activity_, id, values.data());
  if (env->ExceptionCheck()) fail(take_exception(*env));
}

}  // namespace platform

#include "platform/android/jni_host.hpp"

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/host/host_messages.hpp"
#include "game/host/korvat_ads_manager.hpp"
#include "platform/android/java_string.hpp"

namespace platform {
namespace {

constexpr const char* k_activity_class = "com/zandrel/skyvane/StandInActivity";
constexpr const char* k_bridge_class = "com/zandrel/skyvane/HostBridge";
// Three strings, in the order object, method, text, and no return value. It must match the Java
// declaration exactly or the method lookup fails.
constexpr const char* k_send_signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// What the VM prints, -Xcheck:jni's warnings among it.
std::mutex g_vm_output_mutex;
// Guarded by g_vm_output_mutex, since the VM may print from any of its threads.
std::string g_vm_output;

// Output beyond 1023 characters in one call is cut. The return value is the full formatted length,
// as the vfprintf it replaces would give.
jint JNICALL capture_vm_output(FILE*, const char* format, va_list args) {
  char text[1024];
  const int length = std::vsnprintf(text, sizeof text, format, args);
  const std::lock_guard lock(g_vm_output_mutex);
  g_vm_output += text;
  return length;
}

// Reads and empties in one step under the lock, so text printed meanwhile lands in the next take.
std::string take_vm_output() {
  const std::lock_guard lock(g_vm_output_mutex);
  return std::exchange(g_vm_output, {});
}

// A VM can be created once per process, so every test shares it; it is never destroyed.
JavaVM* test_vm() {
  // The initializer runs once even if threads race to it, and a failed creation stays null for the
  // rest of the process. SetUp checks for that before anything else uses the VM.
  static JavaVM* vm = [] {
    std::string classpath = std::string("-Djava.class.path=") + SKYVANE_HOST_TEST_CLASSPATH;
    std::string check = "-Xcheck:jni";
    std::string own_signals = "-Xrs";  // leaves the process's signals to the test runner
    // A named option whose second field carries the function pointer, which routes the VM's
    // printing to capture_vm_output.
    std::string hook = "vfprintf";
    // JavaVMOption wants a mutable char*, hence the named strings above. They have to outlive the
    // JNI_CreateJavaVM call.
    JavaVMOption options[] = {{classpath.data(), nullptr},
                              {check.data(), nullptr},
                              {own_signals.data(), nullptr},
                              {hook.data(), reinterpret_cast<void*>(&capture_vm_output)}};
    // JNI_FALSE means unrecognized options are not ignored: a misspelt one makes the creation
    // fail.
    JavaVMInitArgs args{JNI_VERSION_1_8, static_cast<jint>(std::size(options)), options, JNI_FALSE};
    JavaVM* created = nullptr;
    void* env = nullptr;
    return JNI_CreateJavaVM(&created, &env, &args) == JNI_OK ? created : nullptr;
  }();
  return vm;
}

// Valid only on a thread attached to the VM, since on others GetEnv yields null and this would
// dereference it. The thread that created the VM is attached by doing so.
JNIEnv& this_thread_env() {
  void* env = nullptr;
  test_vm()->GetEnv(&env, JNI_VERSION_1_6);
  return *static_cast<JNIEnv*>(env);
}

// Stands in for a scene object the host writes to: "thread:index" texts, in arrival order.
struct Counter : engine::Component {
  Counter() {
    // Makes the component reachable as method "Count", the name the tests pass to send_message().
    expose("Count", [this](const std::string& text) { texts.push_back(text); });
  }
  std::vector<std::string> texts;
};

class JniHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(test_vm(), nullptr) << "no Java VM: " << take_vm_output();
    env_ = &this_thread_env();
    // The test thread never returns to Java, so local references would pile up from test to test.
    // This frame collects them, and PopLocalFrame frees them together.
    ASSERT_EQ(env_->PushLocalFrame(32), JNI_OK);
    // Throws away what the VM printed before this test, such as at startup, so TearDown judges
    // this test alone.
    take_vm_output();
    engine::set_log_sink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(line);
    });
    const jclass type = env_->FindClass(k_activity_class);
    ASSERT_NE(type, nullptr);
    activity_ = env_->NewObject(type, env_->GetMethodID(type, "<init>", "()V"));
    ASSERT_NE(activity_, nullptr);
    start_host();
  }

  void TearDown() override {
    // The host goes first, while the activity reference and the log sink it might use are still
    // valid. Popping the frame next ends the life of activity_.
    world_.services().remove<engine::Host>();
    env_->PopLocalFrame(nullptr);
    // The sink captures this fixture, so it must not outlive it.
    engine::set_log_sink(nullptr);
    const std::string output = take_vm_output();
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
  }

  // The world's services own the host and host_ only points to it. After the service is removed,
  // host_ must not be used until this has run again.
  void start_host() {
    auto host = JniHost::create(*env_, activity_, messages_);
    ASSERT_TRUE(host) << host.error();
    host_ = &world_.services().add<engine::Host>(std::move(host.value()));
  }

  std::string activity_calls() {
    const jclass type = env_->GetObjectClass(activity_);
    const jmethodID calls_method = env_->GetMethodID(type, "calls", "()Ljava/lang/String;");
    const auto calls = static_cast<jstring>(env_->CallObjectMethod(activity_, calls_method));
    EXPECT_FALSE(env_->ExceptionCheck());
    return to_utf8(*env_, calls);
  }

  void send_message(const char* object, const char* method, std::u16string_view text) {
    const jclass bridge = env_->FindClass(k_bridge_class);
    // NewString takes UTF-16 with an explicit length, so surrogate pairs pass through unchanged.
    // The object and method names are plain ASCII, for which NewStringUTF is enough.
    const jstring java_text =
        env_->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
    env_->CallStaticVoidMethod(bridge, env_->GetStaticMethodID(bridge, "sendMessage", k_send_signature),
                               env_->NewStringUTF(object), env_->NewStringUTF(method), java_text);
    ASSERT_FALSE(env_->ExceptionCheck());
  }

  Counter& add_counter() { return world_.create_object("Counter").add_component<Counter>(); }

  engine::World world_;
  // Initialized from world_, so it has to stay declared after it. JniHost::create also needs it,
  // which is why it exists before SetUp runs.
  engine::HostMessages& messages_ = world_.services().emplace<engine::HostMessages>(world_);
  engine::Host* host_ = nullptr;
  JNIEnv* env_ = nullptr;
  jobject activity_ = nullptr;
  std::vector<std::string> errors_;
};

TEST_F(JniHostTest, TheGamesRequestsCallTheActivityMethodsOfTheirNamesWithTheirArguments) {
  KorvatAdsManager::ShowBanner(world_, 7);
  KorvatAdsManager::CloseBanner(world_, 100);
  KorvatAdsManager::ShowChaPing(world_);
  KorvatAdsManager::Instance(world_).Quit();
  KorvatAdsManager::Instance(world_).CreateVibrator(-3);
  const std::int32_t vibrate[] = {10};
  host_->call("vibrate", vibrate);
  EXPECT_EQ(activity_calls(),
            "ShowBanner(7) VisableBanner(100) ShowChaPing() OutGame(1) createVibrator(-3) vibrate(10)");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(JniHostTest, ARewardFromTheAdNetworksThreadRunsTheVideoCallbackOnTheGameThreadAtTheNextFrame) {
  std::vector<std::thread::id> rewarded_on;
  KorvatAdsManager::ShowVideo(world_, [&] { rewarded_on.push_back(std::this_thread::get_id()); });
  EXPECT_EQ(activity_calls(), "ShowVideo()");
  EXPECT_TRUE(rewarded_on.empty());
  // The reward is already queued when ShowVideo returns, but the callback has not run: only a step
  // of the world delivers it.
  EXPECT_EQ(messages_.pending(), 1u);

  world_.step(1);
  // The second step shows that one reward runs the callback once.
  world_.step(1);
  EXPECT_EQ(rewarded_on, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST_F(JniHostTest, AThrowingOrMissingMethodIsOneErrorLineAndTheNextCallStillGoesThrough) {
  struct Case {
    const char* method;
    std::vector<std::int32_t> args;
    const char* error;
  };
  const Case cases[] = {
      {"OppoMoreGame", {}, "host call OppoMoreGame()V failed: java.lang.IllegalStateException: no store page"},
      {"ShowBanner", {}, "host call ShowBanner()V failed: the activity has no such method"},
      {"NoSuchMethod", {1, 2}, "host call NoSuchMethod(II)V failed: the activity has no such method"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    errors_.clear();
    host_->call(c.method, c.args);
    // Comparing the whole list also proves that a failure logs one line and no more.
    EXPECT_EQ(errors_, std::vector<std::string>{c.error});
  }
  const std::int32_t after[] = {1};
  // A Java exception left pending would spoil the next JNI call, so this one shows that it was
  // cleared. The thrown call is in the activity's record, the two missing methods are not.
  host_->call("ShowBanner", after);
  EXPECT_EQ(activity_calls(), "OppoMoreGame() ShowBanner(1)");
}

TEST_F(JniHostTest, AThreadTheVmDoesNotKnowIsAttachedForTheCallOnly) {
  // Starts as JNI_OK so that JNI_EDETACHED can only come from the GetEnv call on the new thread.
  // The join comes before it is read.
  jint attached_after = JNI_OK;
  std::thread native([&] {
    const std::int32_t args[] = {5};
    host_->call("ShowBanner", args);
    void* env = nullptr;
    attached_after = test_vm()->GetEnv(&env, JNI_VERSION_1_6);
  });
  native.join();
  EXPECT_EQ(activity_calls(), "ShowBanner(5)");
  EXPECT_EQ(attached_after, JNI_EDETACHED);
  const std::int32_t args[] = {6};
  host_->call("ShowBanner", args);
  void* env = nullptr;
  EXPECT_EQ(test_vm()->GetEnv(&env, JNI_VERSION_1_6), JNI_OK);  // a thread the VM knew stays attached
  EXPECT_TRUE(errors_.empty());
}

TEST_F(JniHostTest, MessagesFromManyJavaThreadsAllArriveAtTheNextFrameInEachThreadsOrder) {
  Counter& counter = add_counter();
  constexpr int k_threads = 4;
  constexpr int k_each = 200;
  const jclass type = env_->FindClass(k_activity_class);
  env_->CallStaticVoidMethod(type, env_->GetStaticMethodID(type, "sendFromThreads", "(II)V"), k_threads, k_each);
  ASSERT_FALSE(env_->ExceptionCheck());
  EXPECT_TRUE(counter.texts.empty());

  world_.step(1);
  // next[t] is the index expected from thread t. Text "2:17" passes only if next[2] is 17, which
  // then becomes 18. Threads may interleave freely, but within one thread a gap, repeat or swap
  // fails.
  std::vector<int> next(k_threads, 0);
  for (const std::string& text : counter.texts) {
    const std::size_t colon = text.find(':');
    EXPECT_EQ(std::stoi(text.substr(colon + 1)), next.at(std::stoul(text.substr(0, colon)))++) << text;
  }
  // 200 from each of the 4 threads, so none of the 800 messages was lost.
  EXPECT_EQ(next, std::vector<int>(k_threads, k_each));
}

TEST_F(JniHostTest, AMessageTextReachesTheGameAsUtf8) {
  KorvatAdsManager& bridge = KorvatAdsManager::Instance(world_);
  // The last character lies outside the 16-bit range and is a surrogate pair in Java. Standard
  // UTF-8 needs 4 bytes for it, where JNI's own modified UTF-8 would give 6.
  send_message("KorvatAdsManager", "SendChannelInfo", u"\u6e20\u9053 \U0001F600");
  world_.step(1);
  EXPECT_EQ(bridge.ChannelName, "\xE6\xB8\xA0\xE9\x81\x93 \xF0\x9F\x98\x80");
}

TEST_F(JniHostTest, MessagesSentWhileNoHostTakesThemWaitForTheNextInOrder) {
  Counter& counter = add_counter();
  world_.services().remove<engine::Host>();
  send_message("Counter", "Count", u"0:0");
  send_message("Counter", "Count", u"0:1");
  // Nothing is delivered because no host is there to take the messages, and the step must not lose
  // them either.
  world_.step(1);
  EXPECT_TRUE(counter.texts.empty());

  start_host();
  // Sent after the new host is in place, so it must come behind the two that were waiting.
  send_message("Counter", "Count", u"0:2");
  world_.step(1);
  EXPECT_EQ(counter.texts, (std::vector<std::string>{"0:0", "0:1", "0:2"}));
}

TEST_F(JniHostTest, ASecondHostWhileOneTakesMessagesIsRefused) {
  auto second = JniHost::create(*env_, activity_, messages_);
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error(), "another JNI host already takes the host's messages");
  // The refused attempt must leave the first host working, so a call still reaches the activity.
  KorvatAdsManager::ShowBanner(world_, 2);
  EXPECT_EQ(activity_calls(), "ShowBanner(2)");
}

}  // namespace
}  // namespace platform

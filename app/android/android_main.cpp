// The game on a phone: SDL's activity loads libmain.so and calls SDL_main on its game thread,
// with the arguments SkyvaneActivity.getArguments gives (the unpacked assets, the store, the
// log). The activity's host methods are reached through the JNI host.
#include <SDL.h>
#include <jni.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game_app.hpp"
#include "app/options.hpp"
#include "engine/host/host.hpp"
#include "platform/android/jni_host.hpp"

namespace {

constexpr int k_start_error = 2;

}  // namespace

int SDL_main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto options = app::parse_options(args);
  if (!options) {
    SDL_Log("skyvane: %s", options.error().c_str());
    return k_start_error;
  }
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());  // a local reference
  const app::GameApp::HostMaker make_host =
      [&](engine::World&, engine::HostMessages& messages) -> engine::Result<std::unique_ptr<engine::Host>> {
    auto host = platform::JniHost::create(*env, activity, messages);
    if (!host) return engine::Error{host.error()};
    return std::unique_ptr<engine::Host>(std::move(host.value()));
  };
  auto game = app::GameApp::create(options.value(), options.value().assets, make_host);
  env->DeleteLocalRef(activity);
  if (!game) {
    SDL_Log("skyvane: %s", game.error().c_str());
    return k_start_error;
  }
  return game.value()->run();
}

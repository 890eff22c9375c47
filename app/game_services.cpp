/*
 * Fills a world with the services the game runs on, then starts the game in it. add_game_services
 * registers the store, resources, pool, messages and UI, then sound if there is some, and the host
 * last, because the host maker is handed the messages service registered before it. start_game
 * then reads the config, registers the game and may switch to a named scene. A failure returns at
 * once as an error, and services added before it stay in the world.
 */
#include "app/game_services.hpp"

#include "engine/audio/limited_audio_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/data/preference_store.hpp"
#include "engine/host/host_messages.hpp"
#include "engine/pool/object_pool.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/scene/game_config.hpp"
#include "game/scene/register_game.hpp"

namespace app {
namespace {

constexpr const char* k_config_file = "config/game.json";

}  // namespace

HostMaker desktop_host_maker(DesktopHost::Settings settings) {
  // The maker keeps its own copy of the settings and passes it without moving it out, so it can be
  // called more than once.
  return [settings = std::move(settings)](engine::World& world,
                                          engine::HostMessages&) -> engine::Result<std::unique_ptr<engine::Host>> {
    auto host = DesktopHost::create(world, settings);
    if (!host) return engine::Error{host.error()};
    return std::unique_ptr<engine::Host>(std::move(host.value()));
  };
}

engine::Result<> add_game_services(engine::World& world, std::unique_ptr<engine::PreferenceStore> store,
                                   const std::filesystem::path& assets, std::unique_ptr<engine::AudioBackend> audio,
                                   const HostMaker& make_host) {
  world.services().add(std::move(store));
  world.services().emplace<engine::Resources>(world, assets.string());
  world.services().emplace<engine::ObjectPool>(world);
  auto& messages = world.services().emplace<engine::HostMessages>(world);
  world.services().emplace<engine::UiSystem>(world);
  // Without audio no AudioBackend is registered here at all. With it, the limiting wrapper takes
  // ownership of the real backend.
  if (audio)
    world.services().add<engine::AudioBackend>(
        std::make_unique<engine::LimitedAudioBackend>(std::move(audio), world.time()));
  auto host = make_host(world, messages);
  if (!host) return engine::Error{host.error()};
  world.services().add<engine::Host>(std::move(host.value()));
  return {};
}

engine::Result<> start_game(engine::World& world, const std::filesystem::path& assets, const std::string& scene) {
  auto config = ZandrelSkyvane::load_game_config(assets / k_config_file);
  if (!config) return engine::Error{config.error()};
  if (auto registered = ZandrelSkyvane::register_game(world, config.value()); !registered) return registered;
  // Asked for after the entry screen, so it is the one that appears.
  if (!scene.empty()) world.load_scene(scene);
  return {};
}

}  // namespace app

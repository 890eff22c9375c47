#pragma once
// What every run of the game is wired with, on a desktop, a phone or in a browser: the
// preference store, resources, pools, host messages, the UI, sound where there is some, and
// the host; then the game's config and the entry scene.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/desktop_host.hpp"
#include "engine/core/result.hpp"

namespace engine {
class AudioBackend;
class Host;
class HostMessages;
class PreferenceStore;
class World;
}  // namespace engine

namespace app {

// The activity the game runs inside, answering through the world's messages.
using HostMaker = std::function<engine::Result<std::unique_ptr<engine::Host>>(engine::World&, engine::HostMessages&)>;

// The desktop host, which stands in for a phone's.
HostMaker desktop_host_maker(DesktopHost::Settings settings);

// `audio` may be null: the game plays silently. Fails when the host cannot be made.
engine::Result<> add_game_services(engine::World& world, std::unique_ptr<engine::PreferenceStore> store,
                                   const std::filesystem::path& assets, std::unique_ptr<engine::AudioBackend> audio,
                                   const HostMaker& make_host);

// Reads the config under `assets` and registers the game, which loads the entry scene, or then
// the test scene named `scene`; fails with one line on a broken config.
engine::Result<> start_game(engine::World& world, const std::filesystem::path& assets, const std::string& scene);

}  // namespace app

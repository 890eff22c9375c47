/*
 * Supplies the fixtures for tests that need a running game. GameWorld registers its services while
 * its members are initialised and opens the store in its constructor body; the game itself is
 * registered only in start_app, so a test can pass its own config first. enter_game runs start_app
 * and then loads the game scene, so a test calls one or the other. GameTestWorld adds a temporary
 * folder and log capture, and offers the world's parts as references under its own names.
 */
#pragma once
// A world wired the way the app wires it: its own store file, the shipped assets, and recording
// host, audio and analytics. Log lines are captured, not printed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/sqlite_preference_store.hpp"
#include "engine/core/log.hpp"
#include "engine/core/read_text_file.hpp"
#include "engine/core/world.hpp"
#include "engine/pool/object_pool.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/host/korvat_ads_manager.hpp"
#include "game/scene/game_config.hpp"
#include "game/scene/game_scene.hpp"
#include "game/scene/register_game.hpp"
#include "tests/support/recording_analytics.hpp"
#include "tests/support/recording_audio_backend.hpp"
#include "tests/support/recording_host.hpp"

namespace ZandrelSkyvane {

// Climbs three folders from this header, so /src/tests/game/flow gives /src/assets.
// lexically_normal works on the text alone and does not look at the disk.
inline std::filesystem::path shipped_assets() {
  return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal();
}

// A load failure marks the test as failed but still returns a default config: ASSERT_TRUE needs a
// function that returns void, so EXPECT_TRUE is used here.
inline GameConfig shipped_config() {
  engine::Result<GameConfig> config = load_game_config(shipped_assets() / "config/game.json");
  EXPECT_TRUE(config) << config.error();
  return config ? *config : GameConfig{};
}

inline std::string shipped_config_text() {
  engine::Result<std::string> text = engine::read_text_file(shipped_assets() / "config/game.json");
  EXPECT_TRUE(text) << text.error();
  return text ? *text : std::string();
}

struct TempFolder {
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "skyvane-game-XXXXXX").string();
    // mkdtemp replaces the six X characters in the buffer itself, so the path is taken from
    // pattern only after the call.
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    path = pattern;
  }
  ~TempFolder() {
    // With an error code, a failed removal is reported here instead of thrown out of a destructor,
    // which would end the process.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

// One world with every service the game asks for; what it sends out is recorded.
struct GameWorld {
  // The body runs after the member initialisers, so the store set here is not overwritten by its
  // nullptr default. It stays null when the file cannot be opened.
  explicit GameWorld(const std::filesystem::path& folder) {
    auto opened = app::SqlitePreferenceStore::open(folder / "prefs.db");
    EXPECT_TRUE(opened) << opened.error();
    if (opened) store = &world.services().add<engine::PreferenceStore>(std::move(*opened));
  }

  // The entry scene is up after this.
  void start_app(const GameConfig& config = shipped_config()) {
    const engine::Result<> registered = register_game(world, config);
    ASSERT_TRUE(registered) << registered.error();
    world.step(1);
  }
  // The game scene has had its first frame: the first map is loaded.
  void enter_game() {
    start_app();
    ASSERT_TRUE(world.load_scene(k_game_scene_name));
    world.step(2);
  }

  // Declared first because the initialisers below use it to register their services; it is
  // therefore also destroyed last.
  engine::World world;
  engine::PreferenceStore* store = nullptr;
  engine::Resources& resources = world.services().emplace<engine::Resources>(world, shipped_assets().string());
  engine::ObjectPool& pool = world.services().emplace<engine::ObjectPool>(world);
  // The service is registered under its interface, and the cast gives the test back the recording
  // type that was just made.
  engine::RecordingHost& host =
      static_cast<engine::RecordingHost&>(world.services().add<engine::Host>(std::make_unique<engine::RecordingHost>()));
  engine::RecordingAudioBackend& audio = static_cast<engine::RecordingAudioBackend&>(
      world.services().add<engine::AudioBackend>(std::make_unique<engine::RecordingAudioBackend>(&world.time())));
  RecordingAnalytics& analytics =
      static_cast<RecordingAnalytics&>(world.services().add<Analytics>(std::make_unique<RecordingAnalytics>()));
  engine::UiSystem& ui = world.services().emplace<engine::UiSystem>(world);
};

class GameTestWorld : public ::testing::Test {
 protected:
  GameTestWorld() {
    // Runs once game_ is built, so lines logged while building it are not captured. Each level
    // other than Error goes to debug_.
    engine::set_log_sink([this](engine::LogLevel level, std::string_view line) {
      (level == engine::LogLevel::Error ? errors_ : debug_).emplace_back(line);
    });
  }
  ~GameTestWorld() override { engine::set_log_sink(nullptr); }

  void start_app(const GameConfig& config = shipped_config()) { game_.start_app(config); }
  void enter_game() { game_.enter_game(); }

  std::string stored(std::string_view key) const { return store_->get(key).value_or("<missing>"); }

  // Flattens each custom event to one string per map entry, such as "Map_0 进入=1"; an event with an
  // empty map adds nothing.
  std::vector<std::string> custom_events() const {
    std::vector<std::string> out;
    for (const AnalyticsEvent& e : analytics_.events())
      if (e.kind == "custom")
        for (const auto& [key, value] : e.map) out.push_back(e.args[0] + " " + key + "=" + value);
    return out;
  }

  // Goes first, so the store file closes before its folder is removed.
  TempFolder folder_;
  std::vector<std::string> debug_;
  std::vector<std::string> errors_;
  GameWorld game_{folder_.path};
  engine::World& world_ = game_.world;
  engine::PreferenceStore* store_ = game_.store;
  engine::Resources& resources_ = game_.resources;
  engine::ObjectPool& pool_ = game_.pool;
  engine::RecordingHost& host_ = game_.host;
  engine::RecordingAudioBackend& audio_ = game_.audio;
  RecordingAnalytics& analytics_ = game_.analytics;
  engine::UiSystem& ui_ = game_.ui;
};

}  // namespace ZandrelSkyvane

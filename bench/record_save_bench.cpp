// Saving a player-sized record: serialise it to compact JSON and set it in a preference store
// on disk, as the game does after every change.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/sqlite_preference_store.hpp"
#include "engine/data/record.hpp"
#include "game/data/player_data.hpp"

namespace {

constexpr int k_skins = 12;
constexpr const char* k_key = "SaveBenchPlayerRecord";

// The game's player record, filled with a full skin list; it has no store, so nothing saves it.
void fill_skins(ZandrelSkyvane::PlayerData& record) {
  for (int i = 0; i < k_skins; ++i) {
    ZandrelSkyvane::skinMessage skin;
    skin.unlock_type = i == 0 ? "default" : "video";
    skin.unlock = i == 0;
    skin.unlock_need = i * 3;
    record.skins.push_back(skin);
  }
}

void BM_RecordSave(benchmark::State& state) {
  // The store goes in the system's temporary folder so the figure is this disk's.
  std::error_code ec;
  const auto dir = std::filesystem::temp_directory_path() / ("skyvane-save-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir, ec);
  {
    auto opened = app::SqlitePreferenceStore::open(dir / "prefs.db");
    if (!opened) {
      state.SkipWithError(opened.error().c_str());
      return;
    }
    engine::PreferenceStore& store = **opened;
    ZandrelSkyvane::PlayerData record;
    fill_skins(record);
    std::size_t bytes = 0;
    for (auto _ : state) {
      ++record.coin;  // every save writes a new text, as after a real change
      const std::string text = engine::to_json_text(record);
      if (auto saved = store.set(k_key, text); !saved) {
        state.SkipWithError(saved.error().c_str());
        break;
      }
      bytes = text.size();
    }
    state.counters["record_bytes"] = static_cast<double>(bytes);
  }
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_RecordSave)->Unit(benchmark::kMicrosecond);

void BM_RecordToJson(benchmark::State& state) {
  ZandrelSkyvane::PlayerData record;
  fill_skins(record);
  for (auto _ : state) {
    ++record.coin;
    benchmark::DoNotOptimize(engine::to_json_text(record));
  }
}
BENCHMARK(BM_RecordToJson)->Unit(benchmark::kMicrosecond);

}  // namespace

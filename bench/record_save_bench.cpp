// Saving a player-sized record: serialise it to compact JSON and set it in a preference store
// on disk, as the game does after every change.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/data/preference_store.hpp"
#include "engine/data/record.hpp"

namespace {

constexpr int k_skins = 12;
constexpr const char* k_key = "SaveBenchPlayerRecord";

struct SkinEntry {
  std::string unlock_type = "video";
  bool unlock = false;
  std::int32_t unlock_need = 0;
  void fields(engine::FieldList& f) {
    f.add("unlock_type", unlock_type);
    f.add("unlock", unlock);
    f.add("unlock_need", unlock_need);
  }
};

// Eleven scalar fields and the skin list, like the game's player record.
struct PlayerRecord {
  bool music_state = true;
  bool sound_state = true;
  bool vibrate_state = true;
  std::int32_t default_model_level = 0;
  std::int32_t realy_level = 0;
  std::int32_t arrow_increase = 1;
  std::int32_t coin_increase = 1;
  std::int32_t coin = 150;
  std::int32_t choice_arrow = 0;
  bool remove = false;
  std::vector<SkinEntry> skins;
  void fields(engine::FieldList& f) {
    f.add("music_state", music_state);
    f.add("sound_state", sound_state);
    f.add("vibrate_state", vibrate_state);
    f.add("default_model_level", default_model_level);
    f.add("realy_level", realy_level);
    f.add("arrow_increase", arrow_increase);
    f.add("coin_increase", coin_increase);
    f.add("coin", coin);
    f.add("choice_arrow", choice_arrow);
    f.add("remove", remove);
    f.add("skins", skins);
  }
};

PlayerRecord player_record() {
  PlayerRecord r;
  for (int i = 0; i < k_skins; ++i) r.skins.push_back({i == 0 ? "default" : "video", i == 0, i * 3});
  return r;
}

void BM_RecordSave(benchmark::State& state) {
  // The store goes in the system's temporary folder so the figure is this disk's.
  std::error_code ec;
  const auto dir = std::filesystem::temp_directory_path() / ("skyvane-save-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir, ec);
  {
    auto opened = engine::PreferenceStore::open(dir / "prefs.db");
    if (!opened) {
      state.SkipWithError(opened.error().c_str());
      return;
    }
    engine::PreferenceStore& store = **opened;
    PlayerRecord record = player_record();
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
  PlayerRecord record = player_record();
  for (auto _ : state) {
    ++record.coin;
    benchmark::DoNotOptimize(engine::to_json_text(record));
  }
}
BENCHMARK(BM_RecordToJson)->Unit(benchmark::kMicrosecond);

}  // namespace

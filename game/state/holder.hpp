#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/data/player_data.hpp"
#include "game/data/record_rules.hpp"
#include "game/data/skin_data.hpp"

namespace engine {
class AudioSource;
}

namespace ZandrelSkyvane {

// The game state one world shares across its scenes; its object survives scene loads. Its
// tables are the ones the record reads, and the record's events are heard through it.
class Holder : public engine::Component, public RecordRules {
 public:
  // Null until the holder of this world has been created.
  static Holder* instance(engine::World& world);

  PlayerData player_data;
  engine::Ref<SkinData> skindata;
  std::int32_t all_ = 0;
  std::int32_t join_game_num = 0;
  float show_speed = 1.0f;
  bool show = false;
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;

 private:
  std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> m_clip;

 public:
  std::array<std::int32_t, 10> upgrade_consume = {150, 500, 1250, 2000, 3200, 4500, 7200, 8000, 10000, 12500};
  bool is_oppo = false;

  // Fills the clip table, survives scene loads, loads the record from the world's store.
  void awake() override;

  // Null when the name is not in the table.
  std::shared_ptr<const engine::AudioClip> get_audio_clip(const std::string& clip_name) const;
  // The clip of that name on `player`, only while the player's sound switch is on.
  void play_sound(engine::AudioSource* player, const std::string& clip_name) const;
  // The music loops while the record's music switch is on and is silent while it is off.
  void update_music() const;
  void call_vibrate(std::int32_t time);

  std::span<const std::int32_t> upgrade_prices() const override { return upgrade_consume; }
  std::vector<skinMessage> skin_table() const override;
  std::int32_t level_limit() const override { return all_; }
  RecordEvents& record_events() { return record_events_; }

 private:
  RecordEvents record_events_;
};

}  // namespace ZandrelSkyvane

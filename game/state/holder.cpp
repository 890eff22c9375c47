/*
 * Holds the player's record and the clip and skin tables across scene loads, and reaches music,
 * vibration and storage through the world's services. On waking it publishes itself in the world's
 * slot, where instance() finds it, then fills the clip table, loads the record and sets the music.
 * A missing audio or host service just means no music or no vibration.
 */
#include "game/state/holder.hpp"

#include <array>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/core/world_slot.hpp"
#include "engine/data/preference_store.hpp"
#include "engine/host/host.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr std::string_view k_vibrate_method = "vibrate";
constexpr const char* k_music_clip = "music";
// Under the one-shots, so a hit or a chime always reads over it.
constexpr float k_music_volume = 0.4f;

}  // namespace

Holder* Holder::instance(engine::World& world) { return engine::world_slot<Holder>(world).get(); }

void Holder::awake() {
  engine::world_slot<Holder>(world()) = this;
  for (const auto& clip : clips) {
    // Empty entries are skipped, since the next line reads the clip's name.
    if (!clip) continue;
    if (!m_clip.emplace(clip->name(), clip).second)
      engine::log_error("holder: sound clip \"" + clip->name() + "\" is listed twice; the first one is kept");
  }
  world().dont_destroy_on_load(game_object());
  // The events and the store are attached before the record is loaded, and the music comes last
  // because it needs both the loaded switch and the filled clip table.
  player_data.attach(this, &record_events_);
  player_data.set_store(world().services().find<engine::PreferenceStore>());
  if (!player_data.store()) engine::log_error("holder: no preference store; the player record is not saved");
  player_data.load_from_pref();
  update_music();
}

std::vector<skinMessage> Holder::skin_table() const {
  return skindata ? skindata->skins : std::vector<skinMessage>{};
}

std::shared_ptr<const engine::AudioClip> Holder::get_audio_clip(const std::string& clip_name) const {
  const auto it = m_clip.find(clip_name);
  return it == m_clip.end() ? nullptr : it->second;
}

void Holder::play_sound(engine::AudioSource* player, const std::string& clip_name) const {
  // A muted record, a null player and an unknown clip name all end in silence, without an error.
  if (!player_data.sound_state || !player) return;
  if (auto clip = get_audio_clip(clip_name)) player->play_one_shot(clip);
}

void Holder::update_music() const {
  engine::AudioBackend* backend = world().services().find<engine::AudioBackend>();
  if (!backend) return;
  auto clip = get_audio_clip(k_music_clip);
  // A missing music clip counts like a switched-off record: whatever is playing stops.
  if (player_data.music_state && clip)
    backend->play_music(std::move(clip), k_music_volume);
  else
    backend->stop_music();
}

// Does not look at the record's vibrate switch; the caller has to check it first.
void Holder::call_vibrate(std::int32_t time) {
  engine::Host* host = world().services().find<engine::Host>();
  if (!host) return;
  const std::array<std::int32_t, 1> args = {time};
  host->call(k_vibrate_method, args);
}

}  // namespace ZandrelSkyvane

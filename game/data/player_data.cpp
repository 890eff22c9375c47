/*
 * Holds the player's settings, progress, coins, upgrade levels and skins, with the operations on
 * them. A change follows one path: check the input, alter the field, tell the listeners where an
 * event belongs to it, then save the whole record. Prices and the skin table come from the
 * attached rules; both rules and events may be null. reset_out_of_range repairs loaded values that
 * the game could not use.
 */
#include "game/data/player_data.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/saturate.hpp"
#include "engine/data/preference_store.hpp"
#include "engine/data/record.hpp"
#include "game/data/upgrade_price.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_video_unlock_type = "video";
constexpr std::int32_t k_int32_max = std::numeric_limits<std::int32_t>::max();

std::int32_t price_for_level(const RecordRules* rules, std::int32_t level) {
  if (!rules) engine::log_error("PlayerData: no upgrade price table; nothing is affordable");
  return upgrade_price(rules ? rules->upgrade_prices() : std::span<const std::int32_t>{}, level);
}

}  // namespace

// Overwrites every field. The header's member defaults repeat the plain values, and
// stored_realy_level answers from those when nothing is stored, so keep the two alike.
void PlayerData::init_with_first_time() {
  music_state = true;
  sound_state = true;
  vibrate_state = true;
  default_model_level = 0;
  realy_level = 0;
  arrow_increase = 1;
  coin_increase = 1;
  coin = 150;
  choice_arrow = 0;
  remove = false;
  skins = rules_ ? rules_->skin_table() : std::vector<skinMessage>{};
  save();
}

void PlayerData::init_with_fire_base() {}

std::vector<std::string_view> PlayerData::reset_out_of_range() {
  return reset_out_of_range(rules_ ? rules_->level_limit() : 0);
}

std::vector<std::string_view> PlayerData::reset_out_of_range(std::int32_t level_limit) {
  // A scratch record supplies the first-time values; it has no store, so the save inside
  // init_with_first_time leaves the player's stored record alone.
  PlayerData first;
  first.rules_ = rules_;
  first.init_with_first_time();
  // With a level limit of 30 the range is still 0 to 49, as the redraw reaches up to map 49; with
  // 80 it is 0 to 79.
  const std::int32_t maps = std::max(level_limit, k_redraw_end_map);
  std::vector<std::string_view> reset;
  // Comes before the range checks, because choice_arrow's range depends on how many skins there
  // are.
  if (fit_skins_to(first.skins)) reset.push_back("skins");
  const std::int32_t skin_count = static_cast<std::int32_t>(std::min<std::size_t>(skins.size(), k_int32_max));
  auto keep_within = [&reset](std::string_view name, std::int32_t& field, std::int32_t fresh, std::int32_t min,
                              std::int32_t max) {
    if (field >= min && field <= max) return;
    field = fresh;
    reset.push_back(name);
  };
  keep_within("default_model_level", default_model_level, first.default_model_level, 0, k_int32_max);
  keep_within("realy_level", realy_level, first.realy_level, 0, maps - 1);
  keep_within("arrow_increase", arrow_increase, first.arrow_increase, first.arrow_increase, k_int32_max);
  keep_within("coin_increase", coin_increase, first.coin_increase, first.coin_increase, k_int32_max);
  keep_within("coin", coin, first.coin, 0, k_int32_max);
  // With no skins the top would be -1; max lifts it to 0, so the first-time choice stays in range.
  keep_within("choice_arrow", choice_arrow, first.choice_arrow, 0, std::max(skin_count - 1, 0));
  return reset;
}

// The shop, the pool and the equipped skin all go by the game's skins. The record keeps what it
// says of those it has; skins it lacks come as on a first start; entries for skins the game does
// not have are dropped, as nothing could show or equip them.
bool PlayerData::fit_skins_to(const std::vector<skinMessage>& table) {
  if (table.empty() || skins.size() == table.size()) return false;
  // Skins are matched by position: 8 stored against 10 in the table keeps 8 and appends the
  // table's entries 8 and 9; 12 against 10 cuts to 10 and appends nothing.
  const std::size_t kept = std::min(skins.size(), table.size());
  skins.resize(kept);
  skins.insert(skins.end(), table.begin() + static_cast<std::ptrdiff_t>(kept), table.end());
  return true;
}

// Works on a scratch record without store, rules or events, so nothing is saved or sent. Without
// text the answer is the member default 0; a stored 60 under a limit of 30 is out of range and
// also becomes 0.
std::int32_t PlayerData::stored_realy_level(const engine::PreferenceStore& store, std::int32_t level_limit) {
  PlayerData data;
  const std::optional<std::string> text = store.get(data.key());
  engine::FieldList list;
  data.fields(list);
  if (!text || text->empty() || !list.overwrite_from_json(*text)) return data.realy_level;
  data.reset_out_of_range(level_limit);
  return data.realy_level;
}

std::int32_t PlayerData::add_coin(std::int32_t num) {
  // Sent before the balance moves, so a listener reading coin here sees the old value;
  // coins_changed follows with the new one, still ahead of the save.
  tell(&RecordEvents::coins_gained);
  // A negative amount (the developer panel's) takes coins away, down to 0: a balance is never negative.
  coin = std::max(engine::saturating_add(coin, num), 0);
  tell(&RecordEvents::coins_changed);
  save();
  return coin;
}

bool PlayerData::consume_coin(std::int32_t num) {
  // Without the sign test a negative amount would pass the balance test and add coins.
  if (num < 0 || coin < num) return false;
  coin -= num;
  tell(&RecordEvents::coins_changed);
  save();
  return true;
}

bool PlayerData::on_change_music_state() {
  music_state = !music_state;
  save();
  return music_state;
}

bool PlayerData::on_change_sound_state() {
  sound_state = !sound_state;
  save();
  return sound_state;
}

bool PlayerData::on_change_vibrate_state() {
  vibrate_state = !vibrate_state;
  save();
  return vibrate_state;
}

std::int32_t PlayerData::level_consume(levelType type) const {
  switch (type) {
    case levelType::Coin:
      return get_coin_level_consume();
    case levelType::Arrow:
      return get_arrow_level_consume();
  }
  return 0;
}

std::int32_t PlayerData::get_arrow_level_consume() const { return price_for_level(rules_, arrow_increase); }

std::int32_t PlayerData::get_coin_level_consume() const { return price_for_level(rules_, coin_increase); }

bool PlayerData::upgrade_consume(levelType type) const { return coin >= level_consume(type); }

bool PlayerData::upgrade_item(levelType type, bool video) {
  // Must come first: level_consume gives 0 for an unknown type, so the payment would pass and the
  // else branch below would raise the arrow level.
  if (type != levelType::Coin && type != levelType::Arrow) return false;
  // A video skips price and payment. Otherwise consume_coin has told its listeners and saved
  // before the level goes up, so they still see the old level.
  if (!video && !consume_coin(level_consume(type))) return false;
  if (type == levelType::Coin) {
    coin_increase = engine::saturating_add(coin_increase, 1);
  } else {
    arrow_increase = engine::saturating_add(arrow_increase, 1);
    tell(&RecordEvents::arrow_level_raised);
  }
  save();
  return true;
}

std::string PlayerData::item_level(levelType type) const {
  switch (type) {
    case levelType::Coin:
      return std::to_string(coin_increase);
    case levelType::Arrow:
      return std::to_string(arrow_increase);
  }
  return {};
}

// The pointer leads into skins and is good only until the vector is resized or replaced. It is
// const, so the writers use it as a test and index skins themselves.
const skinMessage* PlayerData::skin_at(std::int32_t index, std::string_view operation) const {
  if (index >= 0 && static_cast<std::size_t>(index) < skins.size()) return &skins[static_cast<std::size_t>(index)];
  engine::log_error("PlayerData::" + std::string(operation) + ": no skin " + std::to_string(index) +
                    " (the record has " + std::to_string(skins.size()) + ")");
  return nullptr;
}

void PlayerData::unlock_skin(std::int32_t index) {
  if (!skin_at(index, "unlock_skin")) return;
  skins[static_cast<std::size_t>(index)].unlock = true;
  save();
}

std::int32_t PlayerData::skin_unlock_need(std::int32_t index) const {
  const skinMessage* skin = skin_at(index, "skin_unlock_need");
  return skin ? skin->unlock_need : 0;
}

bool PlayerData::skin_can_unlock(std::int32_t index) const {
  const skinMessage* skin = skin_at(index, "skin_can_unlock");
  // A need of 5 is met at default_model_level 5, when the player sees level 6.
  return skin && skin->unlock_type == k_video_unlock_type && default_model_level >= skin->unlock_need;
}

bool PlayerData::skin_is_unlock(std::int32_t index) const {
  const skinMessage* skin = skin_at(index, "skin_is_unlock");
  return skin && skin->unlock;
}

void PlayerData::equipment_skin(std::int32_t index) {
  if (!skin_at(index, "equipment_skin")) return;
  choice_arrow = index;
  save();
}

// These names are the keys in the stored JSON: renaming one cuts old records off from their value.
// A new field also needs a first-time value, and a range check where it has bounds.
void PlayerData::fields(engine::FieldList& f) {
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

// Saturates because the range check lets default_model_level reach the int32 maximum.
std::int32_t PlayerData::shown_level() const { return engine::saturating_add(default_model_level, 1); }

}  // namespace ZandrelSkyvane

#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/data_model.hpp"
#include "game/data/level_type.hpp"
#include "game/data/record_rules.hpp"
#include "game/data/skin_message.hpp"

namespace engine {
class PreferenceStore;
}  // namespace engine

namespace ZandrelSkyvane {

// After the last map the success screen draws `realy_level` from these, whatever the level limit.
inline constexpr std::int32_t k_redraw_first_map = 20;
inline constexpr std::int32_t k_redraw_end_map = 50;  // not included

class PlayerData : public DataModel {
 public:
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
  std::vector<skinMessage> skins;

  // The level number the player sees: the levels won, plus one.
  std::int32_t shown_level() const;

  void init_with_first_time() override;
  void init_with_fire_base() override;

  // Economy. Every operation that changes a field saves the whole record before it returns;
  // the reading ones change and save nothing.

  // The new balance; it saturates instead of overflowing, and a negative `num` stops it at 0.
  std::int32_t add_coin(std::int32_t num);
  // False, with nothing changed or saved, when the balance is short or `num` is negative.
  bool consume_coin(std::int32_t num);
  bool on_change_music_state();
  bool on_change_sound_state();
  bool on_change_vibrate_state();

  // 0 for a value outside levelType.
  std::int32_t level_consume(levelType type) const;
  std::int32_t get_arrow_level_consume() const;
  std::int32_t get_coin_level_consume() const;
  // The affordability test; the price table of the same name lives on the holder.
  bool upgrade_consume(levelType type) const;
  // With `video` the level is free. False, with nothing changed, when the coins do not suffice
  // or `type` is outside levelType.
  bool upgrade_item(levelType type, bool video);
  // "" for a value outside levelType.
  std::string item_level(levelType type) const;

  // An index outside `skins` is logged as an error and changes nothing; the readers then
  // answer 0 or false.
  void unlock_skin(std::int32_t index);
  std::int32_t skin_unlock_need(std::int32_t index) const;
  // Does not look at `unlock`: callers ask skin_is_unlock first.
  bool skin_can_unlock(std::int32_t index) const;
  bool skin_is_unlock(std::int32_t index) const;
  // Does not look at `unlock`.
  void equipment_skin(std::int32_t index);

  void fields(engine::FieldList& f) override;
  // Levels from 0 to below the level limit (or the redraw's end, when that is higher), counts and
  // coins from their first-time floor; as many skins as the holder's table (when there is one);
  // the equipped skin one of them.
  std::vector<std::string_view> reset_out_of_range() override;
  std::vector<std::string_view> reset_out_of_range(std::int32_t level_limit);
  // The map the holder will play first from the record in `store`, changing and saving nothing.
  static std::int32_t stored_realy_level(const engine::PreferenceStore& store, std::int32_t level_limit);
  std::string_view type_name() const override { return "ZandrelSkyvane.PlayerData"; }

  // The game's tables the record reads and the events it sends; without them it changes the
  // record only, against no prices and no skins.
  void attach(const RecordRules* rules, RecordEvents* events) {
    rules_ = rules;
    events_ = events;
  }

 private:
  template <class Event>
  void tell(Event RecordEvents::*event) {
    if (events_) (events_->*event).invoke();
  }

  const RecordRules* rules_ = nullptr;
  RecordEvents* events_ = nullptr;
  // True when `skins` had to change to hold one entry per skin of `table`; an empty table fits any.
  bool fit_skins_to(const std::vector<skinMessage>& table);
  // Null, with an error logged, for an index outside `skins`.
  const skinMessage* skin_at(std::int32_t index, std::string_view operation) const;
};

}  // namespace ZandrelSkyvane

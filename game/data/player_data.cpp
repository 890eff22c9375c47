#include "game/data/player_data.hpp"

#include "engine/data/record.hpp"
#include "game/flow/holder.hpp"

namespace ZandrelSkyvane {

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
  const Holder* holder = Holder::instance.get();
  const SkinData* table = holder ? holder->skindata.get() : nullptr;
  skins = table ? table->skins : std::vector<skinMessage>{};
  save();
}

void PlayerData::init_with_fire_base() {}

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

}  // namespace ZandrelSkyvane

#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/data/data_model.hpp"
#include "game/data/skin_message.hpp"

namespace ZandrelSkyvane {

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

  void init_with_first_time() override;
  void init_with_fire_base() override;

  void fields(engine::FieldList& f) override;
  std::string_view type_name() const override { return "ZandrelSkyvane.PlayerData"; }
};

}  // namespace ZandrelSkyvane

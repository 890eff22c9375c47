#pragma once
#include <cstdint>
#include <string_view>

namespace ZandrelSkyvane {

// The value is the skin index: PlayerData.choice_arrow and the index into pool_type.
enum class GamePoolItemType : std::int32_t {
  FishboneArrow = 0,
  StickArrow = 1,
  ElemenlArrow = 2,
  RedArrow = 3,
  OrangeBlueArrow = 4,
  SpatulaArrow = 5,
  BlackArrow = 6,
  CentipedeArrow = 7,
  GreenArrow = 8,
  MagicWandArrow = 9,
  BarbecueArrow = 10,
  BaguetteArrow = 11,
};

inline constexpr int k_game_pool_item_count = 12;

// The kind's template name in the arrow pool; "" for a value outside the enumeration.
std::string_view game_pool_item_name(GamePoolItemType type);
// The kind's full model in <assets>/models; "" for a value outside the enumeration.
std::string_view game_pool_item_model(GamePoolItemType type);
// The kind's swarm-detail model in <assets>/models, which its pooled arrows draw; "" likewise.
std::string_view game_pool_item_swarm_model(GamePoolItemType type);

}  // namespace ZandrelSkyvane

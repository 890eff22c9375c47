#include "game/swarm/game_pool_item_type.hpp"

#include <array>

namespace ZandrelSkyvane {
namespace {

// Template names bind: scene data, shop pictures and saved skin indices all refer to them.
constexpr std::array<std::string_view, k_game_pool_item_count> k_template_names = {
    "FishboneArrow", "StickArrow",    "ElemenlArrow",   "RedArrow",       "OrangeBlueArrow", "SpatulaArrow",
    "BlackArrow",    "CentipedeArrow", "GreenArrow",    "MagicWandArrow", "BarbecueArrow",   "BaguetteArrow",
};

}  // namespace

std::string_view game_pool_item_name(GamePoolItemType type) {
  const auto index = static_cast<std::int32_t>(type);
  if (index < 0 || index >= k_game_pool_item_count) return {};
  return k_template_names[static_cast<std::size_t>(index)];
}

}  // namespace ZandrelSkyvane

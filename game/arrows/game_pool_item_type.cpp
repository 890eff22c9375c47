/*
 * Maps each pooled arrow kind to its three strings through one constant table, indexed by the
 * enumeration's numeric value. The public lookups share one range check, so a number outside the
 * enumeration gives an empty view and never a read past the table. The views refer to string
 * literals, so a caller may keep them for the whole run.
 */
#include "game/arrows/game_pool_item_type.hpp"

#include <array>

namespace ZandrelSkyvane {
namespace {

struct ItemEntry {
  std::string_view template_name;
  std::string_view model;
  // Drawn by the swarm's pooled arrows: the same outline in a few triangles.
  std::string_view swarm_model;
};

// Template names bind: scene data, shop pictures and saved skin indices all refer to them.
constexpr std::array<ItemEntry, k_game_pool_item_count> k_items = {{
    {"FishboneArrow", "arrow_fishbone", "arrow_fishbone_swarm"},
    {"StickArrow", "arrow_stick", "arrow_stick_swarm"},
    {"ElemenlArrow", "arrow_elemental", "arrow_elemental_swarm"},
    {"RedArrow", "arrow_red", "arrow_red_swarm"},
    {"OrangeBlueArrow", "arrow_orange_blue", "arrow_orange_blue_swarm"},
    {"SpatulaArrow", "arrow_spatula", "arrow_spatula_swarm"},
    {"BlackArrow", "arrow_black", "arrow_black_swarm"},
    {"CentipedeArrow", "arrow_centipede", "arrow_centipede_swarm"},
    {"GreenArrow", "arrow_green", "arrow_green_swarm"},
    {"MagicWandArrow", "arrow_magic_wand", "arrow_magic_wand_swarm"},
    {"BarbecueArrow", "arrow_barbecue", "arrow_barbecue_swarm"},
    {"BaguetteArrow", "arrow_baguette", "arrow_baguette_swarm"},
}};

const ItemEntry* entry_of(GamePoolItemType type) {
  // The enumeration has a fixed 32-bit type, so a stored index can arrive here with a value no
  // enumerator has: -1 and 12 give null, 11 gives the BaguetteArrow row.
  const auto index = static_cast<std::int32_t>(type);
  if (index < 0 || index >= k_game_pool_item_count) return nullptr;
  return &k_items[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view game_pool_item_name(GamePoolItemType type) {
  const ItemEntry* entry = entry_of(type);
  return entry ? entry->template_name : std::string_view{};
}

std::string_view game_pool_item_model(GamePoolItemType type) {
  const ItemEntry* entry = entry_of(type);
  return entry ? entry->model : std::string_view{};
}

std::string_view game_pool_item_swarm_model(GamePoolItemType type) {
  const ItemEntry* entry = entry_of(type);
  return entry ? entry->swarm_model : std::string_view{};
}

}  // namespace ZandrelSkyvane

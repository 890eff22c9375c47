/*
 * Maps an arrow kind to its template name and model name through one table indexed by the enum's
 * value. Both lookups go through entry_of, so a value outside the table gives an empty view
 * instead of a read past its end.
 */
#include "game/swarm/game_pool_item_type.hpp"

#include <array>

namespace ZandrelSkyvane {
namespace {

// The views point at string literals, which last for the whole program, so callers may keep what
// the lookups return.
struct ItemEntry {
  std::string_view template_name;
  std::string_view model;
};

// Template names bind: scene data, shop pictures and saved skin indices all refer to them.
constexpr std::array<ItemEntry, k_game_pool_item_count> k_items = {{
    {"FishboneArrow", "arrow_fishbone"},
    {"StickArrow", "arrow_stick"},
    {"ElemenlArrow", "arrow_elemental"},
    {"RedArrow", "arrow_red"},
    {"OrangeBlueArrow", "arrow_orange_blue"},
    {"SpatulaArrow", "arrow_spatula"},
    {"BlackArrow", "arrow_black"},
    {"CentipedeArrow", "arrow_centipede"},
    {"GreenArrow", "arrow_green"},
    {"MagicWandArrow", "arrow_magic_wand"},
    {"BarbecueArrow", "arrow_barbecue"},
    {"BaguetteArrow", "arrow_baguette"},
}};

const ItemEntry* entry_of(GamePoolItemType type) {
  const auto index = static_cast<std::int32_t>(type);
  if (index < 0 || index >= k_game_pool_item_count) return nullptr;
  // Rows must stay in enum order: value 3 picks the fourth row, RedArrow with arrow_red.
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

}  // namespace ZandrelSkyvane

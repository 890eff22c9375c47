/*
 * Fills the shop's cells and page dots and passes their clicks on with the index they were given.
 * Until init_self hands them the shop, a click only makes its sound. What a click means is decided
 * by the shop; a cell just redraws its own lock state from the player record.
 */
#include "game/ui/shop_item_helper.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/state/holder.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/shop_layer_helper.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_skin_picture_prefix = "Skyvane/Image/Arrow/";
constexpr const char* k_skin_type = "skin";
constexpr const char* k_click_clip = "click";

void click(engine::World& world) {
  if (GameUIController* hud = GameUIController::instance(world)) hud->play_sound(k_click_clip);
}

}  // namespace

// Also called again by the shop to redraw a cell after an unlock. Index 7 takes the picture
// "Skyvane/Image/Arrow/7".
void ShopItemHelper::init_self(int index_, const std::string& type_, ShopLayerHelper* papa_) {
  index = index_;
  type = type_;
  papa = papa_;
  if (silhouette) silhouette->set_sprite(k_skin_picture_prefix + std::to_string(index));
  if (type == k_skin_type) update_self();
}

void ShopItemHelper::update_self() {
  const Holder* holder = Holder::instance(world());
  if (!holder) return;
  const PlayerData& data = holder->player_data;
  const bool unlocked = data.skin_is_unlock(index);
  if (locked_tips) locked_tips->set_active(!unlocked);
  if (choice_tips) choice_tips->set_active(unlocked);
  // An unlocked cell has locked_tips hidden, so the number and the badge picture need no update.
  if (unlocked) return;
  if (need) need->set_text(std::to_string(data.skin_unlock_need(index)));
  if (auto* picture = locked_tips ? locked_tips->get_component<engine::Image>() : nullptr)
    picture->set_sprite(locked_tips_fram[data.skin_can_unlock(index) ? 0 : 1]);
}

void ShopItemHelper::on_click_me() {
  click(world());
  if (papa) papa->on_click_item(index);
}

void ShopPageCountItemHelper::init_self(int index_, ShopLayerHelper* papa_) {
  index = index_;
  papa = papa_;
}

void ShopPageCountItemHelper::on_click_me() {
  click(world());
  if (papa) papa->on_click_arrow_page_count(index);
}

}  // namespace ZandrelSkyvane

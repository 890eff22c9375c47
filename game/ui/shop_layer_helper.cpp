/*
 * Runs the shop. On waking it builds pages of cells and dots from the templates, then answers
 * clicks that come back from them by index. Two indexes matter: choice_item_index is the skin
 * being looked at, while choice_arrow in the player record is the one equipped; they differ while
 * a locked skin is inspected. update_stage puts an arrow from the pool on the 3D stage, and item
 * clicks are ignored until the stage is ready again. A locked skin that is due can be had by
 * watching a video, after which it goes through the same click path and is equipped.
 */
#include "game/ui/shop_layer_helper.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/horizontal_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/view/camera.hpp"
#include "engine/view/mesh_renderer.hpp"
#include "engine/view/view_system.hpp"
#include "game/arrows/game_pool_controller.hpp"
#include "game/arrows/game_pool_item_type.hpp"
#include "game/flow/game_controller.hpp"
#include "game/host/korvat_ads_manager.hpp"
#include "game/host/td_scenes.hpp"
#include "game/state/holder.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/page_view.hpp"
#include "game/ui/shop_item_helper.hpp"
#include "game/ui/stage_helper.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr int k_cells_per_page = 6;
constexpr float k_page_width = 883.0f;
// Cells stand in two rows of three, centred on their page.
constexpr int k_columns = 3;
// Larger than the 250 by 250 cell, which leaves gaps of 36 between columns and 26 between rows.
constexpr engine::Vec2 k_cell_pitch{286.0f, 276.0f};
constexpr int k_skin_tab = 0;
constexpr int k_enemy_tab = 1;
constexpr const char* k_click_clip = "click";
constexpr const char* k_unlock_clip = "unlock";
constexpr const char* k_out_state = "ShopLayerOutClip";
constexpr const char* k_marker_name = "choice";
constexpr const char* k_video_event = "观看激励视频";
constexpr const char* k_video_key_prefix = "获取新箭矢ID";
constexpr const char* k_event_value = "1";

// The path under arrow_count: page name, then cell name. Cells are named by skin index, not by
// their slot on the page, so skin 8 is "1/8".
std::string cell_path(int index) {
  return std::to_string(index / k_cells_per_page) + "/" + std::to_string(index);
}

// The stage shows a skin large: the full model, not the swarm's few-triangle stand-in.
void show_full_model(engine::World& world, engine::Transform& arrow, int skin) {
  // A skin's index doubles as its pool item type. When no model is known for it, the arrow keeps
  // the mesh it came with.
  const std::string_view model = game_pool_item_model(static_cast<GamePoolItemType>(skin));
  if (model.empty()) return;
  const engine::MeshId mesh = world.view().model(model);
  for (engine::MeshRenderer* renderer : arrow.game_object().get_components_in_children<engine::MeshRenderer>(true))
    renderer->set_mesh(mesh);
}

}  // namespace

void ShopLayerHelper::awake() {
  expose("on_shop_open", [this] { on_shop_open(); });
  expose("on_shop_in_stage", [this] { on_shop_in_stage(); });
  expose("on_shop_out_stage", [this] { on_shop_out_stage(); });
  if (!player) player = game_object().get_component<engine::Animator>();
  // Reads the templates and containers, so these must be set before the component wakes.
  init_self();
  if (arrow_view)
    arrow_view->OnPageChanged = [self = engine::Ref<ShopLayerHelper>(this)](int index) {
      if (self) self->on_arrow_page_changed(index);
    };
}

void ShopLayerHelper::init_self() {
  init_arrow_page_view();
  choice_type = k_skin_tab;
  if (const Holder* holder = Holder::instance(world())) choice_item_index = holder->player_data.choice_arrow;
}

void ShopLayerHelper::init_arrow_page_view() {
  const Holder* holder = Holder::instance(world());
  // All of these are needed; if one is missing, the shop stays without pages.
  if (!holder || !arrow_count || !arrow_page_count_papa || !page_item || !skin_item || !page_count_item) return;
  // Whole pages only: 12 skins make 2 pages, with cells 0 to 11.
  const int pages = static_cast<int>(holder->player_data.skins.size()) / k_cells_per_page;
  for (int p = 0; p < pages; ++p) {
    engine::GameObject& page = world().instantiate(page_item, arrow_count.get());
    page.set_name(std::to_string(p));
    for (int i = 0; i < k_cells_per_page; ++i) {
      const int k = p * k_cells_per_page + i;
      engine::GameObject& cell = world().instantiate(skin_item, &page.transform());
      cell.set_name(std::to_string(k));
      // Columns come out as -1, 0 and 1, rows as 0.5 for the upper three and -0.5 for the lower.
      // Slot 4 is column 0 of the lower row, at (0, -138).
      const float column = static_cast<float>(i % k_columns) - static_cast<float>(k_columns - 1) * 0.5f;
      const float row = i < k_columns ? 0.5f : -0.5f;
      engine::RectTransform::of(cell).set_anchored_position({column * k_cell_pitch.x, row * k_cell_pitch.y});
      if (auto* item = cell.get_component<ShopItemHelper>()) item->init_self(k, "skin", this);
    }
    engine::GameObject& dot = world().instantiate(page_count_item, arrow_page_count_papa.get());
    dot.set_name(std::to_string(p));
    if (auto* helper = dot.get_component<ShopPageCountItemHelper>()) helper->init_self(p, this);
  }
  start_routine(update_arrow_count_size(pages));
}

engine::Routine ShopLayerHelper::update_arrow_count_size(int count) {
  // Waits one fixed step before sizing the row and turning its layout on. The container may be
  // gone by then, so it is checked again.
  co_await engine::next_fixed_step();
  if (!arrow_count) co_return;
  // Two pages give 2 * 883 = 1766.
  engine::RectTransform::of(arrow_count->game_object()).set_width(static_cast<float>(count) * k_page_width);
  if (auto* layout = arrow_count->game_object().get_component<engine::HorizontalLayoutGroup>())
    layout->set_enabled(true);
}

void ShopLayerHelper::on_arrow_page_changed(int index) {
  if (choice_type == k_enemy_tab || !arrow_page_count_papa) return;
  auto show = [this](int page, const std::string& picture) {
    if (engine::Transform* dot = arrow_page_count_papa->find(std::to_string(page)))
      if (auto* image = dot->game_object().get_component<engine::Image>()) image->set_sprite(picture);
  };
  // Going from page 0 to 2 dims dot 0 and lights dot 2. Landing on the same page again only lights
  // its dot.
  if (index != last_page_count) show(last_page_count, page_count_fram[0]);
  last_page_count = index;
  show(index, page_count_fram[1]);
}

void ShopLayerHelper::on_click_arrow_page_count(int index) {
  if (choice_type == k_enemy_tab) return;
  if (GameUIController* hud = GameUIController::instance(world())) hud->play_sound(k_click_clip);
  // The dots are not touched here; on_arrow_page_changed does that when the page view reports the
  // change.
  if (arrow_view) arrow_view->pageTo(index);
}

void ShopLayerHelper::update_stage(int reset) {
  if (!stage) return;
  if (choice_type == k_enemy_tab) {
    stage->set_active(false);
    return;
  }
  const Holder* holder = Holder::instance(world());
  GamePoolController* pool = GamePoolController::instance(world());
  auto* helper = stage->get_component<StageHelper>();
  if (!holder || !pool || !helper) return;
  // k_inspected shows the skin being looked at; another value shows the equipped one.
  const int skin = reset == k_inspected ? choice_item_index : holder->player_data.choice_arrow;
  if (skin < 0 || skin >= static_cast<int>(pool->pool_type.size())) return;
  engine::Transform* arrow = pool->get_item(pool->pool_type[static_cast<std::size_t>(skin)]);
  if (!arrow) return;
  // Done before the hand-over, so the stage receives the arrow already wearing its full mesh.
  show_full_model(world(), *arrow, skin);
  helper->init_self(*arrow);
}

// A missing stage counts as busy too, so without one no item click gets through.
bool ShopLayerHelper::stage_busy() {
  const StageHelper* helper = StageHelper::instance(world());
  return !helper || !helper->ready;
}

void ShopLayerHelper::on_click_item(int index) {
  if (stage_busy() || choice_type == k_enemy_tab) return;
  Holder* holder = Holder::instance(world());
  if (!holder) return;
  PlayerData& data = holder->player_data;
  choice_item_index = index;
  // Comes before the lock check, so a locked skin can be looked at as well.
  update_stage(k_inspected);
  if (!data.skin_is_unlock(index)) {
    if (btn_unlock_arrow) btn_unlock_arrow->set_active(data.skin_can_unlock(index));
    return;
  }
  if (btn_unlock_arrow) btn_unlock_arrow->set_active(false);
  // The order matters: the marker is found through choice_arrow, so the old one must be hidden
  // before the record changes and the new one shown after it.
  unequipment_last_skin();
  data.equipment_skin(index);
  equipment_skin();
  update_arrow_papa();
}

void ShopLayerHelper::show_marker(bool shown) {
  const Holder* holder = Holder::instance(world());
  if (!holder || !arrow_count) return;
  // With skin 8 equipped this looks for "1/8/choice".
  if (engine::Transform* marker = arrow_count->find(cell_path(holder->player_data.choice_arrow) + "/" + k_marker_name))
    marker->game_object().set_active(shown);
}

void ShopLayerHelper::unequipment_last_skin() { show_marker(false); }

void ShopLayerHelper::equipment_skin() { show_marker(true); }

void ShopLayerHelper::update_arrow_papa() {
  GameController* game = GameController::instance(world());
  if (game && game->arrow_papa) game->arrow_papa->init_arrow_papa();
}

void ShopLayerHelper::select_tab(int type) {
  if (GameUIController* hud = GameUIController::instance(world())) hud->play_sound(k_click_clip);
  const bool skins = type == k_skin_tab;
  // Set before update_stage, which reads it to decide whether to hide the stage.
  choice_type = type;
  if (arrow_group) arrow_group->set_active(skins);
  if (enemy_group) enemy_group->set_active(!skins);
  if (btn_arrow) btn_arrow->set_sprite(btn_arrow_fram[skins ? 0 : 1]);
  if (btn_enemy) btn_enemy->set_sprite(btn_enemy_fram[skins ? 1 : 0]);
  // A change under way brings its arrow in by itself: asking the stage again would take the
  // arrow it is bringing in away from under it.
  const StageHelper* helper = StageHelper::instance(world());
  if (skins && helper && helper->busy()) {
    if (stage) stage->set_active(true);
    return;
  }
  update_stage(k_inspected);
}

void ShopLayerHelper::on_click_arrow() { select_tab(k_skin_tab); }

void ShopLayerHelper::on_click_enemy() { select_tab(k_enemy_tab); }

void ShopLayerHelper::on_click_get() {
  if (GameUIController* hud = GameUIController::instance(world())) hud->play_sound(k_click_clip);
  // Reported on the click itself, before it is known whether a video will be shown or finished.
  TdScenes::event_custom(world(), k_video_event, k_video_key_prefix + std::to_string(choice_item_index),
                         k_event_value);
  if (choice_type == k_enemy_tab) return;
  // The index is copied now, because the player may look at another skin before the video ends;
  // the Ref covers the shop being gone by then.
  KorvatAdsManager::ShowVideo(world(), [self = engine::Ref<ShopLayerHelper>(this), asked = choice_item_index] {
    if (self) self->show_video_success_with_shop(asked);
  });
}

void ShopLayerHelper::show_video_success_with_shop(int index) {
  if (choice_type == k_enemy_tab) return;
  Holder* holder = Holder::instance(world());
  if (!holder) return;
  PlayerData& data = holder->player_data;
  // Only the skin the video was asked for, and only while it is still a video skin due now.
  if (data.skin_is_unlock(index) || !data.skin_can_unlock(index)) return;
  // Must come before on_click_item, which would otherwise find the skin still locked and offer the
  // button again.
  data.unlock_skin(index);
  if (GameUIController* hud = GameUIController::instance(world())) hud->play_sound(k_unlock_clip);
  // A fresh arrow of it on the stage, equipped; while the stage is changing it stays unequipped.
  if (index == choice_item_index) on_click_item(index);
  // on_click_item leaves the cell's lock badge alone, so the cell is redrawn here, whether or not
  // the skin got equipped.
  refresh_cell(index);
}

void ShopLayerHelper::refresh_cell(int index) {
  if (!arrow_count) return;
  if (engine::Transform* cell = arrow_count->find(cell_path(index)))
    if (auto* item = cell->game_object().get_component<ShopItemHelper>()) item->init_self(index, "skin", this);
}

void ShopLayerHelper::on_click_close() {
  if (GameUIController* hud = GameUIController::instance(world())) hud->play_sound(k_click_clip);
  if (player) player->play(k_out_state);
}

void ShopLayerHelper::on_shop_open() {
  const Holder* holder = Holder::instance(world());
  if (!holder) return;
  // Drops whatever was inspected last time, so the shop opens on the equipped skin.
  choice_item_index = holder->player_data.choice_arrow;
  if (stage_camera) stage_camera->set_enabled(true);
  if (btn_unlock_arrow) btn_unlock_arrow->set_active(false);
  if (choice_type == k_skin_tab) update_stage(0);
  // Cells are built with the marker hidden, so this is what first shows it on the equipped skin.
  equipment_skin();
  // The page with the equipped skin, its dot lit.
  if (arrow_view) arrow_view->pageTo(choice_item_index / k_cells_per_page);
}

void ShopLayerHelper::on_shop_in_stage() {
  if (GameUIController* hud = GameUIController::instance(world())) hud->can_start_game = false;
}

void ShopLayerHelper::on_shop_out_stage() {
  // Left to the end of closing, so the stage is still drawn while the panel goes out.
  if (stage_camera) stage_camera->set_enabled(false);
  if (GameUIController* hud = GameUIController::instance(world())) hud->can_start_game = true;
}

// The offset stays in the stage helper until changed: 1 for left, -1 for right. Both letting go
// and sliding off a button set it back to 0, so a turn cannot stay on when the pointer leaves
// before release.
void ShopLayerHelper::set_stage_turn(float offset) {
  if (StageHelper* helper = StageHelper::instance(world())) helper->offset = offset;
}

void ShopLayerHelper::on_left_down() { set_stage_turn(1.0f); }
void ShopLayerHelper::on_right_down() { set_stage_turn(-1.0f); }
void ShopLayerHelper::on_left_up() { set_stage_turn(0.0f); }
void ShopLayerHelper::on_right_up() { set_stage_turn(0.0f); }
void ShopLayerHelper::on_left_out() { set_stage_turn(0.0f); }
void ShopLayerHelper::on_right_out() { set_stage_turn(0.0f); }

}  // namespace ZandrelSkyvane

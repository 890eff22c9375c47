/*
 * Builds the shop's object tree in code and wires it to ShopLayerHelper, which does the work once
 * it wakes. The root gets the animator and the helper, then come the panel, the tabs, the skin
 * group and the enemy group, with the references the helper needs later stored in its fields.
 * Pages, cells and dots are not built here but handed over as template functions for the helper to
 * instantiate. The 3D stage is drawn by its own camera into a render target, which an image in the
 * panel shows.
 */
#include "game/ui/shop_layer_builder.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/horizontal_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/view/camera.hpp"
#include "engine/view/view_system.hpp"
#include "game/ui/button_helper.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/hud_builder.hpp"
#include "game/ui/page_view.hpp"
#include "game/ui/panel_frame.hpp"
#include "game/ui/shop_item_helper.hpp"
#include "game/ui/shop_layer_helper.hpp"
#include "game/ui/stage_helper.hpp"
#include "game/ui/ui_config.hpp"
#include "game/ui/ui_pictures.hpp"

namespace ZandrelSkyvane {
namespace {

using namespace ui_layout;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr Vec4 k_white{1.0f};
constexpr Vec4 k_soft_white{1.0f, 1.0f, 1.0f, 0.8f};
constexpr FrameLook k_frame{{1000.0f, 1480.0f}, {0.0f, 650.0f}, {"ribbon", {0.62f, 0.38f, 0.92f, 1.0f}}};
constexpr Look k_turn{ui_pictures::k_button_round, {0.3f, 0.5f, 0.85f, 1.0f}};
constexpr Look k_unlock{ui_pictures::k_button, {0.2f, 0.75f, 0.35f, 1.0f}};
constexpr Look k_stage_glow{"glow", {0.75f, 0.85f, 1.0f, 0.35f}};
constexpr Look k_owned_glow{"glow", {1.0f, 0.9f, 0.45f, 0.5f}};
constexpr Look k_need_tag{ui_pictures::k_pill, {0.12f, 0.14f, 0.25f, 0.9f}};

constexpr Vec2 k_close_position{445.0f, 700.0f};
constexpr Vec2 k_tab_size{300.0f, 110.0f};
constexpr Vec2 k_arrow_tab_position{-160.0f, 520.0f};
constexpr Vec2 k_enemy_tab_position{160.0f, 520.0f};
constexpr int k_tab_font = 44;
constexpr Vec2 k_stage_position{0.0f, 230.0f};
constexpr Vec2 k_stage_size{560.0f, 440.0f};
constexpr Vec2 k_turn_size{130.0f, 130.0f};
// The buttons reach from 305 to 435 on either side (370 plus or minus 65): clear of the stage
// view, which ends at 280, and inside the card's half width of 500.
constexpr float k_turn_x = 370.0f;
constexpr int k_turn_font = 80;
constexpr Vec2 k_view_position{0.0f, -230.0f};
// The width must equal k_page_width in shop_layer_helper.cpp, which sizes the scrolled content at
// 883 per page.
constexpr Vec2 k_view_size{883.0f, 560.0f};
constexpr Vec2 k_dots_position{0.0f, -545.0f};
constexpr Vec2 k_dots_size{600.0f, 48.0f};
constexpr Vec2 k_dot_size{44.0f, 44.0f};
// Nine dots take 9 * 44 + 8 * 24 = 588 of the row's 600; a tenth would need 656.
constexpr float k_dot_spacing = 24.0f;
constexpr Vec2 k_unlock_position{0.0f, -655.0f};
constexpr Vec2 k_unlock_size{560.0f, 130.0f};
constexpr Vec2 k_unlock_icon_position{-170.0f, 4.0f};
constexpr Vec2 k_unlock_icon_size{84.0f, 84.0f};
constexpr Vec2 k_unlock_label_position{50.0f, 4.0f};
constexpr Vec2 k_unlock_label_size{360.0f, 100.0f};
constexpr int k_unlock_font = 56;
constexpr Vec2 k_enemy_text_size{800.0f, 300.0f};
constexpr int k_enemy_font = 52;

// With the shop's cell pitch of 286 by 276, a page's cells reach 286 + 125 = 411 sideways and 138
// + 125 = 263 up and down, inside the view's half size of 441.5 by 280.
constexpr Vec2 k_cell_size{250.0f, 250.0f};
constexpr Vec2 k_silhouette_size{200.0f, 200.0f};
constexpr Vec2 k_marker_position{-88.0f, 88.0f};
constexpr Vec2 k_marker_size{84.0f, 84.0f};
constexpr Vec2 k_lock_position{80.0f, 80.0f};
constexpr Vec2 k_lock_size{96.0f, 96.0f};
// Measured from the lock badge, not the cell: (80, 80) plus (-80, -160) puts the tag at (0, -80),
// centred in the cell's lower half.
constexpr Vec2 k_need_position{-80.0f, -160.0f};
constexpr Vec2 k_need_size{150.0f, 56.0f};
constexpr int k_need_font = 36;

constexpr int k_stage_picture_size = 512;
constexpr Vec3 k_stage_rest{2498.0f, 0.0f, 0.0f};
constexpr Vec3 k_stage_camera_position{2505.5f, 1.6f, -3.2f};
constexpr Vec3 k_stage_camera_look_at{2498.0f, 0.4f, 0.0f};
// The camera stands about 8.2 units from the point it looks at, so at 26 degrees the square
// picture takes in roughly 3.8 units there.
constexpr float k_stage_camera_field_of_view = 26.0f;

// Wraps a method as a click handler. It holds a Ref instead of a plain reference, so a click that
// comes after the target is gone does nothing.
template <class Target, class Method>
std::function<void()> call(Target& target, Method method) {
  return [ref = engine::Ref<Target>(target), method] {
    if (Target* t = ref.get()) (t->*method)();
  };
}

// As wide as the view, so one page fills it. The position is left at zero because the content's
// layout group lines the pages up.
engine::GameObject& page_template(engine::World& world) {
  engine::GameObject& page = world.create_object("page");
  place(page, k_middle_left, Vec2{0.0f}, k_view_size);
  return page;
}

// The index and the shop are still unset here; ShopLayerHelper gives them through init_self after
// it instantiates the dot.
engine::GameObject& dot_template(engine::World& world) {
  engine::GameObject& dot = world.create_object("dot");
  place(dot, k_center, Vec2{0.0f}, k_dot_size);
  auto& helper = dot.add_component<ShopPageCountItemHelper>();
  make_button(dot, {"page_dot_other"}, call(helper, &ShopPageCountItemHelper::on_click_me));
  return dot;
}

engine::GameObject& cell_template(engine::World& world, const UiTexts& texts) {
  engine::GameObject& cell = world.create_object("cell");
  place(cell, k_center, Vec2{0.0f}, k_cell_size);
  auto& item = cell.add_component<ShopItemHelper>();
  make_button(cell, {"shop_cell"}, call(item, &ShopItemHelper::on_click_me));
  engine::Transform& t = cell.transform();
  item.choice_tips = painted_child(world, "choice_tips", t, k_center, Vec2{0.0f}, k_silhouette_size, k_owned_glow);
  // No picture yet: init_self picks it from the skin's index.
  engine::GameObject& silhouette = painted_child(world, "silhouette", t, k_center, Vec2{0.0f}, k_silhouette_size, {});
  item.silhouette = silhouette.get_component<engine::Image>();
  // ShopLayerHelper finds this marker by the name "choice" under the cell, so the two must match.
  // It starts hidden and is shown on the equipped skin only.
  painted_child(world, "choice", t, k_center, k_marker_position, k_marker_size, {"check_badge"}).set_active(false);
  engine::GameObject& lock = painted_child(world, "locked_tips", t, k_center, k_lock_position, k_lock_size,
                                           {"lock_badge_waiting"});
  // A child of the lock badge, so hiding locked_tips on an unlocked skin takes the tag, its
  // caption and its number away too.
  engine::GameObject& tag =
      painted_child(world, "need_tag", lock.transform(), k_center, k_need_position, k_need_size, k_need_tag);
  text_child(world, "caption", tag.transform(), k_center, {-36.0f, 0.0f}, {60.0f, 50.0f}, texts.level_short,
             k_need_font - 6, k_soft_white);
  item.need = text_child(world, "need", tag.transform(), k_center, {26.0f, 0.0f}, {80.0f, 50.0f}, "0", k_need_font,
                         k_white);
  item.locked_tips = lock;
  // The order matters: update_self takes [0] when the skin can be unlocked now and [1] otherwise.
  item.locked_tips_fram = {"lock_badge_ready", "lock_badge_waiting"};
  return cell;
}

engine::GameObject& tab(engine::World& world, const char* name, engine::Transform& card, Vec2 position,
                        const std::string& label, std::function<void()> on_click) {
  // Tabs start with the "off" picture; build_tree lights the first one, and select_tab swaps them
  // later.
  engine::GameObject& button = button_child(world, name, card, k_center, position, k_tab_size, {"shop_tab_off"},
                                            std::move(on_click));
  fill_label(world, button.transform(), label, k_tab_font, k_white);
  return button;
}

void turn_button(engine::World& world, const char* name, engine::Transform& parent, float x, const char* label,
                 bool is_left, ShopLayerHelper& shop) {
  // No click handler: turning lasts as long as the button is held, so ButtonHelper gets the side
  // and the shop instead.
  engine::GameObject& button =
      button_child(world, name, parent, k_center, {x, k_stage_position.y}, k_turn_size, k_turn, {});
  fill_label(world, button.transform(), label, k_turn_font, k_white);
  auto& helper = button.add_component<ButtonHelper>();
  helper.is_left = is_left;
  helper.papa = shop;
  if (is_left) shop.left = button.get_component<engine::Button>();
}

// The stage and the camera that draws it into a picture of its own for the panel to show.
engine::RenderTargetId build_stage(engine::World& world, ShopLayerHelper& shop) {
  engine::GameObject& stage = world.create_object("Stage");
  stage.transform().set_position(k_stage_rest);
  stage.add_component<StageHelper>();
  shop.stage = stage;
  const engine::RenderTargetId picture =
      world.view().assets().targets.add({k_stage_picture_size, k_stage_picture_size});
  engine::GameObject& eye = world.create_object("StageCamera");
  eye.transform().set_position(k_stage_camera_position);
  eye.transform().look_at(k_stage_camera_look_at);
  auto& camera = eye.add_component<engine::Camera>();
  camera.set_field_of_view(k_stage_camera_field_of_view);
  camera.set_clears(false);
  camera.set_target(picture);
  // Off until on_shop_open enables it, and off again in on_shop_out_stage, so the stage is not
  // drawn while the shop is closed.
  camera.set_enabled(false);
  shop.stage_camera = camera;
  return picture;
}

void build_skin_group(engine::World& world, engine::Transform& card, ShopLayerHelper& shop, const UiTexts& texts,
                      engine::RenderTargetId picture) {
  engine::GameObject& group = child(world, "arrow_group", card);
  stretch(group);
  shop.arrow_group = group;
  engine::Transform& g = group.transform();
  painted_child(world, "stage_glow", g, k_center, k_stage_position, k_stage_size, k_stage_glow);
  engine::GameObject& view = painted_child(world, "stage_view", g, k_center, k_stage_position, k_stage_size, {});
  // Shows what the stage camera draws instead of a sprite. The glow behind it has the same place
  // and size.
  view.get_component<engine::Image>()->set_render_target(picture);
  turn_button(world, "btn_left", g, -k_turn_x, "<", true, shop);
  turn_button(world, "btn_right", g, k_turn_x, ">", false, shop);

  engine::GameObject& pages = child(world, "arrow_view", g);
  place(pages, k_center, k_view_position, k_view_size);
  auto& scroll = pages.add_component<engine::ScrollRect>();
  engine::GameObject& content = child(world, "arrow_count", pages.transform());
  // Starts with no width; the helper sets it once the number of pages is known. With the pivot at
  // the left edge, the content then grows to the right and page 0 stays in view.
  auto& rect = place(content, k_middle_left, Vec2{0.0f}, {0.0f, k_view_size.y});
  rect.set_pivot({0.0f, 0.5f});
  auto& row = content.add_component<engine::HorizontalLayoutGroup>();
  row.set_child_alignment(engine::Alignment::middle_left);
  // Kept off until update_arrow_count_size has set the content's width, and switched on there.
  row.set_enabled(false);
  scroll.set_content(&rect);
  shop.arrow_count = content.transform();
  // Sits on the same object as the ScrollRect. The helper hooks its OnPageChanged in awake to move
  // the lit dot.
  shop.arrow_view = pages.add_component<PageView>();

  engine::GameObject& dots = child(world, "arrow_page_count_papa", g);
  place(dots, k_center, k_dots_position, k_dots_size);
  auto& dot_row = dots.add_component<engine::HorizontalLayoutGroup>();
  dot_row.set_spacing(k_dot_spacing);
  dot_row.set_child_alignment(engine::Alignment::middle_center);
  shop.arrow_page_count_papa = dots.transform();

  engine::GameObject& unlock = button_child(world, "btn_unlock_arrow", g, k_center, k_unlock_position, k_unlock_size,
                                            k_unlock, call(shop, &ShopLayerHelper::on_click_get));
  painted_child(world, "video", unlock.transform(), k_center, k_unlock_icon_position, k_unlock_icon_size,
                {"icon_video"});
  text_child(world, "label", unlock.transform(), k_center, k_unlock_label_position, k_unlock_label_size,
             texts.unlock, k_unlock_font, k_white);
  // Appears only when the skin being looked at is locked and can be unlocked now; on_click_item
  // decides that.
  unlock.set_active(false);
  shop.btn_unlock_arrow = unlock;
}

engine::GameObject& build_tree(engine::World& world, engine::Transform& screens, const UiConfig& config) {
  const UiTexts& texts = config.texts;
  engine::GameObject& root = child(world, "shop_layer", screens);
  stretch(root);
  auto& player = root.add_component<engine::Animator>();
  player.add_state(config.clip("ShopLayerInClip"));
  // The helper plays this state by name to close the shop, so the name must stay the same in both
  // places.
  player.add_state(config.clip("ShopLayerOutClip"));
  auto& shop = root.add_component<ShopLayerHelper>();
  shop.player = player;
  shop.btn_arrow_fram = {"shop_tab_on", "shop_tab_off"};
  shop.btn_enemy_fram = {"shop_tab_on", "shop_tab_off"};
  // The other way round from the tabs: here [0] is the idle picture and [1] the current one, while
  // for the tabs [0] is the selected one.
  shop.page_count_fram = {"page_dot_other", "page_dot_current"};
  shop.page_item = page_template;
  shop.page_count_item = dot_template;
  // Takes a copy of the texts, since the function is stored in the helper and may run after the
  // config passed in here is gone.
  shop.skin_item = [texts](engine::World& w) -> engine::GameObject& { return cell_template(w, texts); };

  auto [content, card] = panel_frame(world, "content", &root.transform(), k_frame, texts.shop_title);
  engine::Transform& c = card.transform();
  close_button(world, "shop_close", c, k_close_position, call(shop, &ShopLayerHelper::on_click_close));
  shop.btn_arrow = tab(world, "btn_arrow_tab", c, k_arrow_tab_position, texts.tab_arrows,
                       call(shop, &ShopLayerHelper::on_click_arrow))
                       .get_component<engine::Image>();
  // Matches the helper's starting tab, which init_self sets to the skins.
  shop.btn_arrow->set_sprite(shop.btn_arrow_fram[0]);
  shop.btn_enemy = tab(world, "btn_enemy_tab", c, k_enemy_tab_position, texts.tab_enemies,
                       call(shop, &ShopLayerHelper::on_click_enemy))
                       .get_component<engine::Image>();

  // The stage is built first, as an argument, because the skin group needs its picture for the
  // stage view.
  build_skin_group(world, c, shop, texts, build_stage(world, shop));
  engine::GameObject& enemies = child(world, "enemy_group", c);
  stretch(enemies);
  text_child(world, "soon", enemies.transform(), k_center, Vec2{0.0f}, k_enemy_text_size, texts.enemies_soon,
             k_enemy_font, k_soft_white);
  enemies.set_active(false);
  shop.enemy_group = enemies;

  // Only the content is hidden. The helper and the animator sit on the root, so they still wake
  // and can bring the content in.
  content.set_active(false);
  return root;
}

}  // namespace

void build_shop_layer(engine::World& world, GameUIController& hud, const UiConfig& config) {
  engine::Transform* screens = hud_screens(hud, "build_shop_layer");
  // With no screens container nothing is built, and hud.shop_layer keeps the value it had.
  if (!screens) return;
  // As a template, so the shop's fields are set before it wakes and builds its pages.
  engine::GameObject& root = world.instantiate(
      [&](engine::World& w) -> engine::GameObject& { return build_tree(w, *screens, config); });
  hud.shop_layer = root.get_component<engine::Animator>();
}

}  // namespace ZandrelSkyvane

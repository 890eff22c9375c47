/*
 * Builds the HUD's object tree and hands the parts the controller works on to its fields.
 * build_hud makes the canvas with the GameUIController, then the start screen, the container for
 * panels and the top bar, in that order. Start-screen buttons that slide sit inside slots: the
 * controller moves the slot, and whatever is in it goes along. Clicks of the round buttons reach
 * the controller through a Ref and a member function pointer, so they do nothing once it is gone.
 * Animated parts take their clips from the config by name.
 */
#include "game/ui/hud_builder.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/safe_area.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/button_helper.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/ui_config.hpp"
#include "game/ui/ui_layout.hpp"
#include "game/ui/ui_pictures.hpp"

namespace ZandrelSkyvane {
namespace {

using namespace ui_layout;
using engine::Vec2;
using engine::Vec4;

constexpr Vec4 k_white{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Vec4 k_soft_white{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Look k_bar{ui_pictures::k_pill, {0.0f, 0.0f, 0.0f, 0.35f}};
constexpr Look k_start{ui_pictures::k_button, {1.0f, 0.62f, 0.1f, 1.0f}};
constexpr Look k_coin{ui_pictures::k_coin};
constexpr Look k_hand{"hand", {1.0f, 1.0f, 1.0f, 0.92f}};

// Positions are offsets from the anchor passed with them: this one is 330 up from the middle of
// the bottom edge, while negative y values go down from the top.
constexpr Vec2 k_start_position{0.0f, 330.0f};
constexpr Vec2 k_start_size{600.0f, 190.0f};
constexpr int k_start_font = 84;
constexpr Vec2 k_tips_position{0.0f, 860.0f};
constexpr Vec2 k_tips_size{780.0f, 96.0f};
constexpr int k_tips_font = 50;
constexpr Vec2 k_hand_position{0.0f, 1010.0f};
constexpr Vec2 k_hand_size{150.0f, 175.0f};

// The slots sit where the side and upgrade buttons will be; each slides out of sight in hide_ui.
constexpr Vec2 k_set_position{-100.0f, -120.0f};
constexpr Vec2 k_set_size{120.0f, 120.0f};
constexpr Vec2 k_side_size{150.0f, 150.0f};
constexpr Vec2 k_shop_position{-100.0f, 300.0f};
constexpr Vec2 k_ad_position{100.0f, 300.0f};
constexpr Vec2 k_upgrade_size{360.0f, 200.0f};
// The two upgrade slots are 460 apart and 360 wide, which leaves a gap of 100 between them.
constexpr Vec2 k_arrow_position{-230.0f, 600.0f};
constexpr Vec2 k_coin_position{230.0f, 600.0f};
constexpr Vec2 k_more_position{100.0f, 120.0f};

constexpr Look k_set_look{ui_pictures::k_button_round, {0.3f, 0.5f, 0.85f, 1.0f}};
constexpr Look k_shop_look{ui_pictures::k_button_round, {0.62f, 0.38f, 0.92f, 1.0f}};
constexpr Look k_ad_look{ui_pictures::k_button_round, {0.95f, 0.45f, 0.35f, 1.0f}};
constexpr Look k_more_look{ui_pictures::k_button_round, {0.2f, 0.72f, 0.62f, 1.0f}};
constexpr Vec2 k_icon_size{0.62f, 0.62f};  // of the button
// Measured from the button's centre: in a 150 slot the lower edge is at -75, so -92 lies below it.
constexpr Vec2 k_side_label_position{0.0f, -92.0f};
constexpr Vec2 k_side_label_size{220.0f, 56.0f};
constexpr int k_side_label_font = 38;
// Dark, so it reads over the sea and sky beside the road.
constexpr Vec4 k_caption_colour{0.12f, 0.16f, 0.32f, 1.0f};

constexpr Vec2 k_coin_bar_position{190.0f, -120.0f};
constexpr Vec2 k_coin_bar_size{300.0f, 110.0f};
constexpr Vec2 k_coin_icon_position{55.0f, 0.0f};
constexpr Vec2 k_coin_icon_size{84.0f, 84.0f};
constexpr Vec2 k_coin_text_position{195.0f, 0.0f};
constexpr Vec2 k_coin_text_size{190.0f, 100.0f};
constexpr int k_coin_font = 64;
constexpr Vec2 k_level_bar_position{0.0f, -120.0f};
constexpr Vec2 k_level_bar_size{300.0f, 130.0f};
// The bar is 130 high and both texts hang on its centre: the caption goes 32 up, the number 22
// down.
constexpr Vec2 k_level_caption_position{0.0f, 32.0f};
constexpr Vec2 k_level_caption_size{300.0f, 50.0f};
constexpr int k_level_caption_font = 40;
constexpr Vec2 k_level_text_position{0.0f, -22.0f};
constexpr Vec2 k_level_text_size{300.0f, 80.0f};
constexpr int k_level_font = 68;

using Click = void (GameUIController::*)();

// A round button filling `parent`'s rectangle, with an icon and, when given, a caption below.
engine::GameObject& round_button(engine::World& world, const char* name, engine::Transform& parent, const Look& look,
                                 const char* icon, const std::string& caption, GameUIController& hud, Click click) {
  engine::GameObject& button = child(world, name, parent);
  stretch(button);
  make_button(button, look, [target = engine::Ref<GameUIController>(hud), click] {
    if (GameUIController* h = target.get()) (h->*click)();
  });
  // Read from the slot, since the button only stretches over it; the slot must therefore have its
  // size already. A 150 slot gives an icon of 93, a 120 one 74.4.
  const Vec2 size = engine::RectTransform::of(parent.game_object()).size_delta();
  painted_child(world, "icon", button.transform(), k_center, Vec2{0.0f}, size * k_icon_size, {icon});
  if (!caption.empty())
    text_child(world, "caption", button.transform(), k_center, k_side_label_position, k_side_label_size, caption,
               k_side_label_font, k_caption_colour);
  return button;
}

// Fills the screen less what a notch or a home bar covers.
engine::GameObject& safe_child(engine::World& world, const char* name, engine::GameObject& parent) {
  engine::GameObject& object = child(world, name, parent.transform());
  object.add_component<engine::SafeArea>();
  return object;
}

// The returned transform can be slid as a whole, taking along anything put inside.
engine::Transform& slot(engine::World& world, const char* name, engine::GameObject& parent, Vec2 anchor,
                        Vec2 position, Vec2 size) {
  engine::GameObject& object = child(world, name, parent.transform());
  place(object, anchor, position, size);
  return object.transform();
}

void build_start_screen(engine::World& world, engine::GameObject& screen, GameUIController& hud,
                        const UiConfig& config) {
  // These five fields are what slide_buttons moves; one left empty would simply not slide.
  hud.btn_set = slot(world, "btn_set", screen, k_top_right, k_set_position, k_set_size);
  hud.btn_shop = slot(world, "btn_shop", screen, k_middle_right, k_shop_position, k_side_size);
  hud.btn_ad = slot(world, "btn_ad", screen, k_middle_left, k_ad_position, k_side_size);
  // This slot and the next get only their place here; no button is put in them.
  hud.btn_arrow = slot(world, "btn_arrow", screen, k_bottom_center, k_arrow_position, k_upgrade_size);
  hud.btn_coin = slot(world, "btn_coin", screen, k_bottom_center, k_coin_position, k_upgrade_size);
  round_button(world, "set", *hud.btn_set, k_set_look, "icon_settings", "", hud, &GameUIController::on_click_set);
  round_button(world, "shop", *hud.btn_shop, k_shop_look, "icon_shop", config.texts.shop, hud,
               &GameUIController::on_click_shop);
  round_button(world, "ad", *hud.btn_ad, k_ad_look, "icon_no_ads", config.texts.no_ads, hud,
               &GameUIController::on_click_ad);
  // Not among the slots slide_buttons moves, so it stays in place when the HUD hides.
  engine::Transform& more = slot(world, "btn_more", screen, k_middle_left, k_more_position, k_set_size);
  round_button(world, "more", more, k_more_look, "icon_more", "", hud, &GameUIController::on_click_more);
  // The slot's object, not the button's, so switching it off takes both away.
  hud.btn_more = more.game_object();

  engine::GameObject& tips =
      painted_child(world, "item_tips", screen.transform(), k_bottom_center, k_tips_position, k_tips_size, k_bar);
  fill_label(world, tips.transform(), config.texts.tips, k_tips_font, k_white);
  hud.item_tips = tips.transform();

  engine::GameObject& hand =
      painted_child(world, "item_hand", screen.transform(), k_bottom_center, k_hand_position, k_hand_size, k_hand);
  auto& swipe = hand.add_component<engine::Animator>();
  swipe.add_state(config.clip("HandSwipeClip"));
  // Starts at once, with no call from the controller, which only switches the hand on and off.
  swipe.play("HandSwipeClip");
  hud.item_hand = hand.transform();

  // The empty braces pass no click action, so unlike the round buttons this one isn't tied to a
  // controller method here; it gets a ButtonHelper with on_main set.
  engine::GameObject& start = button_child(world, "btn_start", screen.transform(), k_bottom_center, k_start_position,
                                           k_start_size, k_start, {});
  start.add_component<ButtonHelper>().on_main = true;
  fill_label(world, start.transform(), config.texts.start, k_start_font, k_white);
  hud.btn_start = start;
}

void build_top_bar(engine::World& world, engine::GameObject& root, GameUIController& hud, const UiConfig& config) {
  engine::GameObject& bar = safe_child(world, "top_bar", root);

  engine::GameObject& coins =
      painted_child(world, "coin_bar", bar.transform(), k_top_left, k_coin_bar_position, k_coin_bar_size, k_bar);
  engine::GameObject& icon = painted_child(world, "coin_player", coins.transform(), k_middle_left,
                                           k_coin_icon_position, k_coin_icon_size, k_coin);
  auto& pulse = icon.add_component<engine::Animator>();
  // The name must match the state update_coin plays. Nothing plays it here, so the coin rests
  // until then.
  pulse.add_state(config.clip("ShowCoinClip"));
  hud.coin_player = pulse;
  // The 0 here and the 1 of the level are shown until the controller's start writes the record's
  // numbers, and stay if there is no Holder.
  hud.coin_text = text_child(world, "coin_text", coins.transform(), k_middle_left, k_coin_text_position,
                             k_coin_text_size, "0", k_coin_font, k_white, engine::Alignment::middle_left);

  engine::GameObject& level = painted_child(world, "level_bar", bar.transform(), k_top_center, k_level_bar_position,
                                            k_level_bar_size, k_bar);
  text_child(world, "level_caption", level.transform(), k_center, k_level_caption_position, k_level_caption_size,
             config.texts.level, k_level_caption_font, k_soft_white);
  hud.level_text = text_child(world, "level_text", level.transform(), k_center, k_level_text_position,
                              k_level_text_size, "1", k_level_font, k_white);
}

}  // namespace

GameUIController& build_hud(engine::World& world, const UiConfig& config) {
  engine::GameObject& root = world.create_object(k_hud_name);
  root.add_component<engine::Canvas>();
  stretch(root);
  // Goes on before the controller, whose awake looks for it on this same object.
  root.add_component<engine::AudioSource>();
  auto& hud = root.add_component<GameUIController>();
  // Decides whether a start tap counts before the first hide and show; after that the controller
  // sets the flag itself.
  hud.can_start_game = config.can_start_game;

  // Made in this order so that panels lie over the start screen and the top bar over the panels.
  build_start_screen(world, safe_child(world, k_start_screen_name, root), hud, config);
  stretch(child(world, k_screens_name, root.transform()));
  build_top_bar(world, root, hud, config);
  return hud;
}

// Found by name under the HUD, so it works only after build_hud has made the container; callers
// must be ready for null.
engine::Transform* hud_screens(GameUIController& hud, const char* builder) {
  engine::Transform* screens = hud.transform().find(k_screens_name);
  if (!screens)
    engine::log_error(std::string(builder) + ": the HUD has no \"" + k_screens_name + "\" container");
  return screens;
}

}  // namespace ZandrelSkyvane

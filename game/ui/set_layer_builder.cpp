/*
 * Builds the settings panel: three switch rows, a privacy button, two extra buttons and a small
 * service panel over them. The tree is made inside a template call, so SetLayerHelper has its
 * images, buttons and panel before it wakes. Most presses go to the helper through call(), while
 * the more-games button goes to the HUD. The animator stays on an active root and the content
 * below it starts hidden.
 */
#include "game/ui/set_layer_builder.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/hud_builder.hpp"
#include "game/ui/panel_frame.hpp"
#include "game/ui/set_layer_helper.hpp"
#include "game/ui/ui_config.hpp"
#include "game/ui/ui_pictures.hpp"

namespace ZandrelSkyvane {
namespace {

using namespace ui_layout;
using engine::Vec2;
using engine::Vec4;

constexpr const char* k_switch_on = "switch_on";
constexpr const char* k_switch_off = "switch_off";
constexpr Vec4 k_white{1.0f};
constexpr Vec4 k_soft_white{1.0f, 1.0f, 1.0f, 0.8f};
constexpr Look k_ribbon{"ribbon", {0.22f, 0.62f, 0.98f, 1.0f}};
constexpr float k_card_width = 860.0f;
// Taller with the partner channel's row of buttons under the others.
constexpr float k_card_height = 950.0f;
// The extra 160 makes room for a row at depth 960, which would lie past the bottom edge of the 950
// card.
constexpr float k_card_height_with_partner_row = 1110.0f;
// Down from the card's top edge.
constexpr float k_title_depth = 90.0f;
// With k_close_x at 380 on a card whose half width is 430, the button's centre is 50 in from the
// right edge as well as 50 down from the top.
constexpr float k_close_depth = 50.0f;
// The rows follow each other every 170 units and are 150 high, which leaves a gap of 20. A new row
// has to shift all the depths after it and raise both card heights.
constexpr float k_sound_depth = 290.0f;
constexpr float k_music_depth = 460.0f;
constexpr float k_vibrate_depth = 630.0f;
constexpr float k_yin_depth = 800.0f;
constexpr float k_partner_row_depth = 960.0f;
constexpr Look k_row{ui_pictures::k_pill, {1.0f, 1.0f, 1.0f, 0.08f}};
constexpr Look k_blue{ui_pictures::k_button, {0.3f, 0.5f, 0.85f, 1.0f}};
constexpr Look k_green{ui_pictures::k_button, {0.2f, 0.75f, 0.35f, 1.0f}};

constexpr float k_close_x = 380.0f;
constexpr Vec2 k_row_size{720.0f, 150.0f};
// Inside a row of half width 360, the label spans x -330 to 90 and the switch about 124 to 336, so
// a longer label needs a smaller font or a narrower switch.
constexpr Vec2 k_row_label_position{-120.0f, 0.0f};
constexpr Vec2 k_row_label_size{420.0f, 100.0f};
constexpr int k_row_font = 60;
constexpr Vec2 k_switch_position{230.0f, 0.0f};
constexpr Vec2 k_switch_size{211.0f, 114.0f};
constexpr Vec2 k_yin_size{600.0f, 130.0f};
constexpr int k_button_font = 52;
// Used with both signs: the 330 wide buttons sit at -180 and 180, so their inner edges are at -15
// and 15, with 30 units between them.
constexpr float k_partner_x = 180.0f;
constexpr Vec2 k_small_button_size{330.0f, 120.0f};
constexpr int k_small_font = 40;

// The title is 280 - 190 = 90 below the top edge, the same depth as on the settings card, and the
// close button is again 50 in from both edges.
constexpr FrameLook k_ke_frame{{760.0f, 560.0f}, {0.0f, 190.0f}, {"ribbon", {0.2f, 0.75f, 0.35f, 1.0f}}};
constexpr Vec2 k_ke_text_position{0.0f, -30.0f};
constexpr Vec2 k_ke_text_size{640.0f, 200.0f};
constexpr int k_ke_font = 44;
constexpr Vec2 k_ke_close_position{330.0f, 230.0f};

using Action = void (SetLayerHelper::*)();

// Binds a helper method to a button. The Ref is tested at each press, so a button that outlives
// the helper does nothing.
std::function<void()> call(SetLayerHelper& helper, Action action) {
  return [target = engine::Ref<SetLayerHelper>(helper), action] {
    if (SetLayerHelper* h = target.get()) (h->*action)();
  };
}

engine::Image& switch_row(engine::World& world, engine::Transform& card, const char* name, Vec2 position,
                          const std::string& label, std::function<void()> on_click) {
  // The row takes its name from the switch: "sound_switch" sits in "sound_switch_row".
  engine::GameObject& row = painted_child(world, std::string(name) + "_row", card, k_center, position, k_row_size, k_row);
  text_child(world, "label", row.transform(), k_center, k_row_label_position, k_row_label_size, label, k_row_font,
             k_white, engine::Alignment::middle_left);
  // The switch starts with the "on" picture whatever the saved setting is; the helper receives the
  // image and can change it.
  engine::GameObject& toggle = button_child(world, name, row.transform(), k_center, k_switch_position,
                                            k_switch_size, {k_switch_on}, std::move(on_click));
  // Relies on button_child giving the object an Image; without one this would dereference null.
  return *toggle.get_component<engine::Image>();
}

engine::GameObject& labelled_button(engine::World& world, const char* name, engine::Transform& card, Vec2 position,
                                    Vec2 size, const Look& look, const std::string& label, int font,
                                    std::function<void()> on_click) {
  engine::GameObject& button = button_child(world, name, card, k_center, position, size, look, std::move(on_click));
  fill_label(world, button.transform(), label, font, k_white);
  return button;
}

// The extra panel of the partner channel's service button; it closes itself.
engine::GameObject& build_ke(engine::World& world, engine::Transform& parent, const UiTexts& texts) {
  auto [layer, card] = panel_frame(world, "ke", &parent, k_ke_frame, texts.service);
  text_child(world, "text", card.transform(), k_center, k_ke_text_position, k_ke_text_size, texts.service_text,
             k_ke_font, k_soft_white);
  // The callback refers to the layer and not the card, so closing takes the dimming away too.
  close_button(world, "ke_close", card.transform(), k_ke_close_position,
               [target = engine::Ref<engine::GameObject>(layer)] {
                 if (target) target->set_active(false);
               });
  layer.set_active(false);
  return layer;
}

engine::GameObject& build_tree(engine::World& world, engine::Transform& screens, GameUIController& hud,
                               const UiConfig& config, bool partner_channel) {
  const UiTexts& texts = config.texts;
  engine::GameObject& root = child(world, "set_layer", screens);
  stretch(root);
  auto& player = root.add_component<engine::Animator>();
  player.add_state(config.clip("SetLayerInClip"));
  player.add_state(config.clip("SetLayerOutClip"));
  auto& helper = root.add_component<SetLayerHelper>();
  // The order matters to code that indexes it: 0 is the "on" picture and 1 the "off" one.
  helper.state_fram = {k_switch_on, k_switch_off};

  // Half the card's height, which is the y of its top edge seen from the centre: 475, or 555 with
  // the partner row. Each depth is subtracted from it, so the sound row lands at 185 or 265 and
  // keeps its distance from the top.
  const float top = (partner_channel ? k_card_height_with_partner_row : k_card_height) * 0.5f;
  const FrameLook frame{{k_card_width, top * 2.0f}, {0.0f, top - k_title_depth}, k_ribbon};
  auto [content, card] = panel_frame(world, "content", &root.transform(), frame, texts.settings_title);
  engine::Transform& c = card.transform();
  close_button(world, "set_close", c, {k_close_x, top - k_close_depth}, call(helper, &SetLayerHelper::on_click_close));
  helper.sound_state = switch_row(world, c, "sound_switch", {0.0f, top - k_sound_depth}, texts.sound,
                                  call(helper, &SetLayerHelper::on_click_sound));
  helper.music_state = switch_row(world, c, "music_switch", {0.0f, top - k_music_depth}, texts.music,
                                  call(helper, &SetLayerHelper::on_click_music));
  helper.vibrate_state = switch_row(world, c, "vibrate_switch", {0.0f, top - k_vibrate_depth}, texts.vibration,
                                    call(helper, &SetLayerHelper::on_click_vibrate));
  labelled_button(world, "btn_yin", c, {0.0f, top - k_yin_depth}, k_yin_size, k_blue, texts.privacy, k_button_font,
                  call(helper, &SetLayerHelper::on_click_yin));
  // This button and the next are built for both card heights; partner_channel changes nothing here
  // except their position. The helper gets references to both.
  helper.btn_ke = labelled_button(world, "btn_ke", c, {-k_partner_x, top - k_partner_row_depth}, k_small_button_size, k_green, texts.service,
                                  k_small_font, call(helper, &SetLayerHelper::on_click_ke));
  // Goes straight to the HUD, so the callback holds a Ref to the controller and cannot use call(),
  // which takes helper methods.
  helper.btn_lian = labelled_button(world, "btn_lian", c, {k_partner_x, top - k_partner_row_depth}, k_small_button_size, k_green,
                                    texts.more_games, k_small_font, [target = engine::Ref<GameUIController>(hud)] {
                                      if (target) target->on_click_more();
                                    });
  // Built after the card and under the same content, so it lies over the card and disappears with
  // the content. It has its own active flag, which starts off.
  helper.ke = build_ke(world, content.transform(), texts);
  // Shown by the in clip, hidden again at the end of the out clip.
  content.set_active(false);
  return root;
}

}  // namespace

void build_set_layer(engine::World& world, GameUIController& hud, const UiConfig& config, bool partner_channel) {
  // Without the container nothing is built and hud.set_layer is left untouched.
  engine::Transform* screens = hud_screens(hud, "build_set_layer");
  if (!screens) return;
  // As a template, so the helper's fields are set before it wakes and reads them.
  engine::GameObject& root = world.instantiate(
      [&](engine::World& w) -> engine::GameObject& { return build_tree(w, *screens, hud, config, partner_channel); });
  // The HUD keeps the root's animator, through which the in and out clips can be played.
  hud.set_layer = root.get_component<engine::Animator>();
}

}  // namespace ZandrelSkyvane

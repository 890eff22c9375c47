/*
 * Assembles the developer panel and two invisible tap areas, and wires them to the HUD controller.
 * The panel holds a text field and a row of buttons whose handlers read that field through
 * hud.input_helper. The controller shows and hides the panel through hud.change_btn, so both
 * members must be set here. The top bar has to be built first, since the tap areas are laid over
 * its level and coin bars.
 */
#include "game/ui/dev_panel_builder.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/touch_co.hpp"
#include "game/ui/ui_config.hpp"
#include "game/ui/ui_layout.hpp"
#include "game/ui/ui_pictures.hpp"
#include "game/ui/ui_templates.hpp"

namespace ZandrelSkyvane {
namespace {

using namespace ui_layout;
using engine::Vec2;
using engine::Vec4;

constexpr Look k_panel{ui_pictures::k_pill, {0.1f, 0.12f, 0.22f, 0.92f}};
constexpr Look k_field{ui_pictures::k_pill, {1.0f, 1.0f, 1.0f, 1.0f}};
constexpr Look k_action{ui_pictures::k_button, {0.95f, 0.55f, 0.15f, 1.0f}};
constexpr Vec4 k_white{1.0f};
constexpr Vec4 k_ink{0.12f, 0.16f, 0.32f, 1.0f};

constexpr Vec2 k_panel_position{0.0f, -360.0f};
// The panel fits its contents: the row of buttons spans 880 of the 960 width, and the field and
// the row, each 110 high, leave 20 between them.
constexpr Vec2 k_panel_size{960.0f, 300.0f};
constexpr Vec2 k_field_position{0.0f, 60.0f};
constexpr Vec2 k_field_size{520.0f, 110.0f};
constexpr int k_field_font = 56;
// The longest 32-bit number, -2147483648, has eleven characters.
constexpr int k_field_characters = 11;
constexpr float k_action_y = -70.0f;
// Button centres fall at -300, 0 and 300, which leaves 20 between buttons 280 wide.
constexpr float k_action_spacing = 300.0f;
constexpr Vec2 k_action_size{280.0f, 110.0f};
constexpr int k_action_font = 40;

using Click = void (GameUIController::*)();

// Binds a controller method to a click. The Ref is tested on every click, so a button that
// outlives the controller does nothing.
std::function<void()> call(GameUIController& hud, Click click) {
  return [target = engine::Ref<GameUIController>(hud), click] {
    if (GameUIController* h = target.get()) (h->*click)();
  };
}

// Takes taps without showing anything.
engine::Button& invisible_button(engine::World& world, const char* name, engine::Transform& over) {
  engine::GameObject& area = child(world, name, over);
  stretch(area);
  paint(area, {"", Vec4{0.0f}}, true);
  return area.add_component<engine::Button>();
}

}  // namespace

void build_dev_panel(engine::World& world, GameUIController& hud, const UiConfig& config) {
  const UiTexts& texts = config.texts;
  engine::Transform& root = hud.transform();
  engine::GameObject& panel = painted_child(world, "change_btn", root, k_top_center, k_panel_position, k_panel_size,
                                            k_panel, true);
  // The field must stay a direct child of the panel: on_change_level hides the field's parent in
  // order to close the panel.
  engine::GameObject& field = painted_child(world, "input_helper", panel.transform(), k_center, k_field_position,
                                            k_field_size, k_field, true);
  auto& input = field.add_component<engine::InputField>();
  input.set_character_limit(k_field_characters);
  input.set_text_component(&fill_label(world, field.transform(), "", k_field_font, k_ink));
  hud.input_helper = input;

  const struct {
    const char* name;
    // Refers to the string in config, which is enough because the table is used only within this
    // call.
    const std::string& label;
    Click click;
  } actions[] = {{"btn_change_level", texts.dev_level, &GameUIController::on_change_level},
                 {"btn_add_money", texts.dev_coins, &GameUIController::on_add_money},
                 {"btn_add_arrow", texts.dev_arrows, &GameUIController::on_add_one_arrow}};
  float x = -k_action_spacing;
  for (const auto& a : actions) {
    engine::GameObject& button = button_child(world, a.name, panel.transform(), k_center, {x, k_action_y},
                                              k_action_size, k_action, call(hud, a.click));
    fill_label(world, button.transform(), a.label, k_action_font, k_white);
    x += k_action_spacing;
  }
  // Starts hidden; on_click_show activates it through change_btn.
  panel.set_active(false);
  hud.change_btn = panel;

  // A bar that is not found just goes without its tap area, and no error is logged.
  if (engine::Transform* level = root.find("top_bar/level_bar"))
    invisible_button(world, "dev_switch", *level).on_click().add(call(hud, &GameUIController::on_click_show));
  if (engine::Transform* coins = root.find("top_bar/coin_bar"))
    invisible_button(world, "touch_co", *coins).game_object().add_component<TouchCo>()._aboutTemplate = k_about_path;
}

}  // namespace ZandrelSkyvane

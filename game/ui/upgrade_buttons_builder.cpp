/*
 * Builds the arrow and coin upgrade buttons on the HUD and connects them to one shared
 * availability animation. build_upgrade_buttons first puts an Animator with four states and an
 * UpgradeAnimationHelper on the HUD's object, then calls build_button for each slot the HUD has.
 * build_button makes the face, its labels and its price and free tags, and hands the parts that
 * change to an UpgradeHelper, which also takes the taps. The animation helper must exist before
 * the buttons, since each of them is given it.
 */
#include "game/ui/upgrade_buttons_builder.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/ui_config.hpp"
#include "game/ui/ui_layout.hpp"
#include "game/ui/ui_pictures.hpp"
#include "game/ui/upgrade_animation_helper.hpp"
#include "game/ui/upgrade_helper.hpp"

namespace ZandrelSkyvane {
namespace {

using namespace ui_layout;
using engine::Vec2;
using engine::Vec4;

constexpr const char* k_face_on = "upgrade_face_on";
constexpr const char* k_face_off = "upgrade_face_off";
constexpr Vec4 k_white{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Vec4 k_soft_white{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Vec4 k_gold{1.0f, 0.86f, 0.25f, 1.0f};
constexpr Look k_price_panel{ui_pictures::k_pill, {0.12f, 0.14f, 0.25f, 0.85f}};
constexpr Look k_free_badge{ui_pictures::k_pill, {0.2f, 0.75f, 0.35f, 1.0f}};
constexpr Look k_coin{ui_pictures::k_coin};
constexpr Look k_video{"icon_video"};

constexpr Vec2 k_title_position{0.0f, 52.0f};
constexpr Vec2 k_title_size{320.0f, 56.0f};
constexpr int k_title_font = 38;
constexpr Vec2 k_icon_position{-108.0f, -8.0f};
constexpr Vec2 k_icon_size{92.0f, 92.0f};
constexpr Vec2 k_caption_position{-10.0f, -10.0f};
constexpr Vec2 k_caption_size{70.0f, 50.0f};
constexpr int k_caption_font = 34;
constexpr Vec2 k_level_position{70.0f, -8.0f};
constexpr Vec2 k_level_size{110.0f, 80.0f};
constexpr int k_level_font = 66;
// Both hang over the face's lower edge, where the same spot tells the price or the offer.
constexpr Vec2 k_tag_position{0.0f, -100.0f};
constexpr Vec2 k_tag_size{250.0f, 76.0f};
// With centred pivots the icon covers -110 to -54 and the text -57 to 113, inside a tag that runs
// from -125 to 125.
constexpr Vec2 k_tag_icon_position{-82.0f, 0.0f};
constexpr Vec2 k_tag_icon_size{56.0f, 56.0f};
constexpr Vec2 k_tag_text_position{28.0f, 0.0f};
constexpr Vec2 k_tag_text_size{170.0f, 70.0f};
constexpr int k_tag_font = 44;

constexpr const char* k_pulse_name = "pulse";

// Together with the title, this is where the two buttons differ; the layout is shared.
struct Kind {
  levelType type;
  const char* name;  // the control a tap or a script presses
  const char* icon;
};

UpgradeHelper& build_button(engine::World& world, engine::Transform& slot, const Kind& kind, const std::string& title,
                            const UiConfig& config, UpgradeAnimationHelper& animation) {
  // The availability animation scales this wrapper; the button inside keeps its own press scale.
  engine::GameObject& pulse = child(world, k_pulse_name, slot);
  stretch(pulse);
  engine::GameObject& face = child(world, kind.name, pulse.transform());
  stretch(face);
  auto& helper = face.add_component<UpgradeHelper>();
  // The click handler holds a Ref and checks it, so a click after the helper is gone does nothing.
  const engine::Ref<UpgradeHelper> target(helper);
  helper.button = make_button(face, {k_face_on}, [target] {
    if (target) target->on_click_me();
  });
  // make_button has just added this image, so the lookup has to come after it.
  helper.image = face.get_component<engine::Image>();
  helper.type = kind.type;
  // The "on" face comes first and the "off" face second; the button was painted with the first.
  helper.image_fram = {k_face_on, k_face_off};
  helper.animation_helper = animation;

  engine::Transform& t = face.transform();
  text_child(world, "title", t, k_center, k_title_position, k_title_size, title, k_title_font, k_white);
  painted_child(world, "icon", t, k_center, k_icon_position, k_icon_size, {kind.icon});
  text_child(world, "caption", t, k_center, k_caption_position, k_caption_size, config.texts.level_short,
             k_caption_font, k_soft_white);
  helper.level = text_child(world, "level", t, k_center, k_level_position, k_level_size, "1", k_level_font, k_white);

  engine::GameObject& price = painted_child(world, "price", t, k_center, k_tag_position, k_tag_size, k_price_panel);
  painted_child(world, "coin", price.transform(), k_center, k_tag_icon_position, k_tag_icon_size, k_coin);
  helper.consume = text_child(world, "consume", price.transform(), k_center, k_tag_text_position, k_tag_text_size,
                              "0", k_tag_font, k_gold);

  // Takes the same spot and size as the price, so showing both would lay one over the other. It
  // starts hidden and the price starts shown.
  engine::GameObject& free = painted_child(world, "free", t, k_center, k_tag_position, k_tag_size, k_free_badge);
  painted_child(world, "video", free.transform(), k_center, k_tag_icon_position, k_tag_icon_size, k_video);
  text_child(world, "label", free.transform(), k_center, k_tag_text_position, k_tag_text_size, config.texts.free,
             k_tag_font, k_white);
  free.set_active(false);
  helper.free = free;
  return helper;
}

}  // namespace

void build_upgrade_buttons(engine::World& world, GameUIController& hud, const UiConfig& config) {
  engine::GameObject& root = hud.game_object();
  auto& player = root.add_component<engine::Animator>();
  // These are the names that UpgradeAnimationHelper::set_animation plays for its flags.
  // k_ui_clip_names lists them too, so clip() finds each one in a config that parsed successfully.
  for (const char* state : {"UpgradeAnimationTwo", "UpgradeAnimationArrow", "UpgradeAnimationCoin",
                            "UpgradeAnimationNon"})
    player.add_state(config.clip(state));
  // Its awake looks for the Animator on the same object, so the Animator is added first.
  auto& animation = root.add_component<UpgradeAnimationHelper>();
  // A slot that is not set is skipped, and the matching hud member is left as it was.
  if (hud.btn_arrow)
    hud.arrow = build_button(world, *hud.btn_arrow, {levelType::Arrow, "upgrade_arrow", "icon_arrows"},
                             config.texts.upgrade_arrow, config, animation);
  if (hud.btn_coin)
    hud.coin = build_button(world, *hud.btn_coin, {levelType::Coin, "upgrade_coin", ui_pictures::k_coin},
                            config.texts.upgrade_coin, config, animation);
}

}  // namespace ZandrelSkyvane

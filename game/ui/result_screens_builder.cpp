/*
 * Builds the win celebration, the success screen and the failure screen under one container and
 * wires them to the HUD. Each gets a root with an animator and a helper component; the HUD keeps
 * references to start them, and the helpers keep references to the texts and animators they
 * change. Button callbacks hold a Ref to their helper, which they test before use. The celebration
 * is built first so that the two screens lie over it. Both screens end up inactive, while the
 * celebration hides its content alone.
 */
#include "game/ui/result_screens_builder.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/hud_builder.hpp"
#include "game/ui/landing_celebration.hpp"
#include "game/ui/missioin_success_helper.hpp"
#include "game/ui/mission_failed_helper.hpp"
#include "game/ui/panel_frame.hpp"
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
constexpr Vec4 k_gold{1.0f, 0.84f, 0.2f, 1.0f};
constexpr Look k_coin{ui_pictures::k_coin};
constexpr Look k_glow{"glow", {1.0f, 0.9f, 0.4f, 0.22f}};
constexpr Look k_plain{ui_pictures::k_button, {0.3f, 0.5f, 0.85f, 1.0f}};
constexpr Look k_triple{ui_pictures::k_button, {0.2f, 0.75f, 0.35f, 1.0f}};
constexpr Look k_badge{ui_pictures::k_pill, {1.0f, 1.0f, 1.0f, 0.95f}};
constexpr Vec4 k_badge_text_colour{0.2f, 0.75f, 0.35f, 1.0f};
constexpr Look k_restart{ui_pictures::k_button, {1.0f, 0.62f, 0.1f, 1.0f}};

// Positions are offsets from the parent's centre with y pointing up. The card reaches from -620 to
// 620, so the title at 500 sits 120 below its top edge.
constexpr FrameLook k_success_frame{{900.0f, 1240.0f}, {0.0f, 500.0f}, {"ribbon", {1.0f, 0.6f, 0.1f, 1.0f}}};
constexpr Vec2 k_glow_position{0.0f, 240.0f};
constexpr Vec2 k_glow_size{420.0f, 420.0f};
constexpr Vec2 k_reward_icon_size{240.0f, 240.0f};
constexpr Vec2 k_def_position{0.0f, -470.0f};
constexpr Vec2 k_def_size{520.0f, 130.0f};
// The label and the amount share the button without overlapping: -90 + 150 and 150 - 90 both give
// x = 60, where one ends and the other begins.
constexpr Vec2 k_collect_position{-90.0f, 0.0f};
constexpr Vec2 k_collect_size{300.0f, 110.0f};
constexpr Vec2 k_default_get_position{150.0f, 0.0f};
constexpr Vec2 k_default_get_size{180.0f, 110.0f};
constexpr int k_plain_font = 56;
constexpr Vec2 k_doub_position{0.0f, -150.0f};
constexpr Vec2 k_doub_size{680.0f, 220.0f};
constexpr Vec2 k_badge_position{-250.0f, 0.0f};
constexpr Vec2 k_badge_size{110.0f, 80.0f};
constexpr int k_badge_font = 40;
constexpr const char* k_badge_text = "AD";
// Both lines are shifted right to clear the badge: it ends at x = -250 + 55 = -195 and they begin
// at 70 - 230 = -160. Vertically they meet at y = 5, from 45 - 40 and -45 + 50.
constexpr Vec2 k_triple_label_position{70.0f, 45.0f};
constexpr Vec2 k_triple_label_size{460.0f, 80.0f};
constexpr int k_triple_label_font = 52;
constexpr Vec2 k_double_get_position{70.0f, -45.0f};
constexpr Vec2 k_double_get_size{460.0f, 100.0f};
constexpr int k_double_get_font = 76;

// A shorter card with its top edge at 410, which puts the title 140 below it. The hint spans y 65
// to 155 and the button -285 to -115, so a taller hint has room to grow downwards.
constexpr FrameLook k_failed_frame{{900.0f, 820.0f}, {0.0f, 270.0f}, {"ribbon", {0.9f, 0.3f, 0.27f, 1.0f}}};
constexpr Vec2 k_hint_position{0.0f, 110.0f};
constexpr Vec2 k_hint_size{820.0f, 90.0f};
constexpr int k_hint_font = 48;
constexpr Vec2 k_restart_position{0.0f, -200.0f};
constexpr Vec2 k_restart_size{560.0f, 170.0f};
constexpr int k_restart_font = 72;

// In the upper half, clear of the swarm, which the camera keeps in the lower third.
constexpr Vec2 k_celebration_position{0.0f, 330.0f};
constexpr Vec2 k_celebration_glow_size{900.0f, 900.0f};
constexpr Vec2 k_plate_size{640.0f, 280.0f};
constexpr Look k_plate{ui_pictures::k_pill, {0.08f, 0.1f, 0.22f, 0.85f}};
constexpr int k_multiplier_font = 210;

// Adds an animator that knows the named clips from the config. The helpers play states by the same
// strings, so a state renamed here must be renamed where it is played as well.
engine::Animator& animator(engine::GameObject& object, const UiConfig& config, std::initializer_list<const char*> states) {
  auto& a = object.add_component<engine::Animator>();
  for (const char* state : states) a.add_state(config.clip(state));
  return a;
}

engine::Text& text(engine::World& world, const char* name, engine::Transform& parent, Vec2 position, Vec2 size,
                   const std::string& value, int font, Vec4 colour) {
  return text_child(world, name, parent, k_center, position, size, value, font, colour);
}

// Beneath the result screens, shown by its clip only; it takes no taps, so it hides nothing.
void build_celebration(engine::World& world, engine::Transform& screens, GameUIController& hud,
                       const UiConfig& config) {
  engine::GameObject& root = child(world, "landing_celebration", screens);
  stretch(root);
  auto& celebration = root.add_component<LandingCelebration>();
  // The animator sits on the root, which stays active, and not on the content it shows; on the
  // content it would be switched off together with it.
  celebration.player = animator(root, config, {k_landing_celebration_clip});

  engine::GameObject& content = child(world, "content", root.transform());
  stretch(content);
  content.add_component<engine::CanvasGroup>();
  engine::GameObject& badge = child(world, "badge", content.transform());
  // The badge carries the position for both pictures, so the glow and the plate stay centred on
  // each other when it is moved or scaled.
  place(badge, k_center, k_celebration_position, k_plate_size);
  engine::GameObject& glow =
      painted_child(world, "glow", badge.transform(), k_center, Vec2{0.0f}, k_celebration_glow_size, {"glow"});
  celebration.glow = glow.get_component<engine::Image>();
  engine::GameObject& plate =
      painted_child(world, "plate", badge.transform(), k_center, Vec2{0.0f}, k_plate_size, k_plate);
  // Starts empty; the celebration component holds the label and can fill it in later.
  celebration.multiplier = fill_label(world, plate.transform(), "", k_multiplier_font, k_white);
  content.set_active(false);
  hud.celebration = celebration;
}

void build_success(engine::World& world, engine::Transform& screens, GameUIController& hud, const UiConfig& config) {
  // Frame holds references, so root and card name the real objects although the struct itself is a
  // copy.
  auto [root, card] = panel_frame(world, "success_layer", &screens, k_success_frame, config.texts.success_title);
  hud.success_layer = animator(root, config, {"SuccessLayerInClip", "SuccessLayerOutClip"});
  auto& helper = root.add_component<MissioinSuccessHelper>();
  // The button callbacks copy this Ref and not a plain pointer, so a press that comes after the
  // helper is gone finds it null and does nothing.
  const engine::Ref<MissioinSuccessHelper> target(helper);

  // Hidden until the in clip pops it, so nothing on it can be tapped before the screen is in.
  engine::GameObject& item = child(world, "item", card.transform());
  stretch(item);
  item.transform().set_local_scale(engine::Vec3(0.0f, 0.0f, 1.0f));
  helper.item = animator(item, config, {"SuccessItemClip", "outStage"});
  engine::GameObject& glow =
      painted_child(world, "glow", item.transform(), k_center, k_glow_position, k_glow_size, k_glow);
  // A child of the glow, so it needs no position of its own and follows whatever is done to the
  // glow.
  painted_child(world, "reward_icon", glow.transform(), k_center, Vec2{0.0f}, k_reward_icon_size, k_coin);

  engine::GameObject& def = button_child(world, "def", item.transform(), k_center, k_def_position, k_def_size,
                                         k_plain, [target] {
                                           if (target) target->on_click_default();
                                         });
  text(world, "collect_label", def.transform(), k_collect_position, k_collect_size, config.texts.collect, k_plain_font,
       k_white);
  helper.default_get_text = text(world, "default_get_text", def.transform(), k_default_get_position,
                                 k_default_get_size, "0", k_plain_font, k_gold);
  // The coins of the plain reward start their flight from this transform; the tripled reward uses
  // the one behind helper.doub.
  helper.def = def.transform();

  // A sibling of the item and not its child, so the item's scale does not reach it. It therefore
  // needs its own zero scale and its own animator, and on_item_in_stage plays a clip on each.
  engine::GameObject& doub = child(world, "doub", card.transform());
  place(doub, k_center, k_doub_position, k_doub_size);
  // Only x and y are zero; z stays 1.
  doub.transform().set_local_scale(engine::Vec3(0.0f, 0.0f, 1.0f));
  make_button(doub, k_triple, [target] {
    if (target) target->on_click_double();
  });
  helper.doub = animator(doub, config, {"SuccessDoubleGetClip", "outStage"});
  engine::GameObject& badge =
      painted_child(world, "video_badge", doub.transform(), k_center, k_badge_position, k_badge_size, k_badge);
  fill_label(world, badge.transform(), k_badge_text, k_badge_font, k_badge_text_colour);
  text(world, "triple_label", doub.transform(), k_triple_label_position, k_triple_label_size, config.texts.triple,
       k_triple_label_font, k_white);
  // The "0" is a placeholder until init_self writes the tripled amount.
  helper.double_get_text = text(world, "double_get_text", doub.transform(), k_double_get_position,
                                k_double_get_size, "0", k_double_get_font, k_white);

  // Comes last, when the helper has all its references. Activating the root later runs on_enable,
  // which blocks presses until the in clip calls back.
  root.set_active(false);
}

void build_failed(engine::World& world, engine::Transform& screens, GameUIController& hud, const UiConfig& config) {
  auto [root, card] = panel_frame(world, "failed_layer", &screens, k_failed_frame, config.texts.failed_title);
  hud.failed_layer = animator(root, config, {"FailedLayerInClip", "FailedLayerOutClip"});
  auto& helper = root.add_component<MissionFailedHelper>();
  // Same arrangement as on the success screen: the restart callback tests this Ref before it calls
  // the helper.
  const engine::Ref<MissionFailedHelper> target(helper);

  text(world, "hint", card.transform(), k_hint_position, k_hint_size, config.texts.failed_hint, k_hint_font,
       k_soft_white);
  engine::GameObject& restart =
      button_child(world, "btn_restart", card.transform(), k_center, k_restart_position, k_restart_size,
                   k_restart, [target] {
                     if (target) target->on_click_restart();
                   });
  fill_label(world, restart.transform(), config.texts.restart, k_restart_font, k_white);

  root.set_active(false);
}

}  // namespace

void build_result_screens(engine::World& world, GameUIController& hud, const UiConfig& config) {
  // A null container ends the build here, so none of the three is made and the HUD's fields for
  // them stay as they were.
  engine::Transform* screens = hud_screens(hud, "build_result_screens");
  if (!screens) return;
  build_celebration(world, *screens, hud, config);
  build_success(world, *screens, hud, config);
  build_failed(world, *screens, hud, config);
}

}  // namespace ZandrelSkyvane

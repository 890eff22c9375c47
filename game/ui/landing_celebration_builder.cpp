/*
 * Builds the celebration's objects in the HUD's panel container and hands them to the controller,
 * whose run-end handler plays them before the success screen. The animator and the
 * LandingCelebration sit on the root, while everything seen hangs under a content object that
 * starts switched off. The HUD must exist first, as its container is looked up here.
 */
#include "game/ui/landing_celebration_builder.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "game/ui/hud_builder.hpp"
#include "game/ui/landing_celebration.hpp"
#include "game/ui/ui_config.hpp"
#include "game/ui/ui_layout.hpp"
#include "game/ui/ui_pictures.hpp"

namespace ZandrelSkyvane {
namespace {

using namespace ui_layout;
using engine::Vec2;

// In the upper half, clear of the swarm, which the camera keeps in the lower third.
constexpr Vec2 k_badge_position{0.0f, 330.0f};
constexpr Vec2 k_glow_size{900.0f, 900.0f};
constexpr Vec2 k_plate_size{640.0f, 280.0f};
constexpr Look k_plate{ui_pictures::k_pill, {0.08f, 0.1f, 0.22f, 0.85f}};
constexpr int k_multiplier_font = 210;

}  // namespace

void build_landing_celebration(engine::World& world, GameUIController& hud, const UiConfig& config) {
  engine::Transform* screens = hud_screens(hud, "build_landing_celebration");
  // Leaves hud.celebration empty, so a won run opens its success screen at once.
  if (!screens) return;
  engine::GameObject& root = child(world, "landing_celebration", *screens);
  stretch(root);
  auto& player = root.add_component<engine::Animator>();
  // LandingCelebration::play starts the clip by this same name.
  player.add_state(config.clip(k_landing_celebration_clip));
  auto& celebration = root.add_component<LandingCelebration>();
  celebration.player = player;

  // Shown by the clip only: it takes no taps, so it hides nothing under it either.
  engine::GameObject& content = child(world, "content", root.transform());
  stretch(content);
  content.add_component<engine::CanvasGroup>();
  engine::GameObject& badge = child(world, "badge", content.transform());
  place(badge, k_center, k_badge_position, k_plate_size);
  // Reaches past the plate by 130 on the left and right and 310 above and below.
  celebration.glow = painted_child(world, "glow", badge.transform(), k_center, Vec2{0.0f}, k_glow_size, {"glow"})
                         .get_component<engine::Image>();
  engine::GameObject& plate =
      painted_child(world, "plate", badge.transform(), k_center, Vec2{0.0f}, k_plate_size, k_plate);
  // Blank and white until play writes the run's multiplier in its podium colour.
  celebration.multiplier = fill_label(world, plate.transform(), "", k_multiplier_font, engine::Vec4(1.0f));
  content.set_active(false);

  hud.celebration = celebration;
}

}  // namespace ZandrelSkyvane

/*
 * Builds a panel from the outside in: a stretched layer, a dim sheet filling it, a centred card,
 * then the ribbon and the title as the card's children. Callers hang their own content on the
 * returned card and show or hide the panel through the layer. close_button is separate, so a panel
 * without one does not call it.
 */
#include "game/ui/panel_frame.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/ui/ui_pictures.hpp"

namespace ZandrelSkyvane {
namespace {

using namespace ui_layout;
using engine::Vec2;

constexpr Look k_dim{"", {0.0f, 0.0f, 0.0f, 0.65f}};
constexpr Look k_panel{"panel", {1.0f, 1.0f, 1.0f, 0.97f}};
constexpr engine::Vec4 k_white{1.0f};
constexpr Vec2 k_title_size{860.0f, 140.0f};
// Wider than the card, so the ribbon's tails hang over its edges; its band sits above the
// picture's middle, so it is moved down to centre the band on the title.
constexpr Vec2 k_ribbon_size{960.0f, 170.0f};
constexpr Vec2 k_ribbon_offset{0.0f, -13.0f};
constexpr int k_title_font = 84;
constexpr Look k_close{ui_pictures::k_button_round, {0.92f, 0.3f, 0.27f, 1.0f}};
constexpr Look k_close_icon{"icon_close"};
constexpr Vec2 k_close_size{120.0f, 120.0f};
constexpr Vec2 k_close_icon_size{70.0f, 70.0f};

}  // namespace

Frame panel_frame(engine::World& world, const char* name, engine::Transform* parent, const FrameLook& look,
                  const std::string& title) {
  engine::GameObject& layer = world.create_object(name, parent);
  stretch(layer);
  layer.add_component<engine::CanvasGroup>();
  engine::GameObject& dim = child(world, "dim", layer.transform());
  stretch(dim);
  paint(dim, k_dim, true);
  engine::GameObject& card =
      painted_child(world, "panel", layer.transform(), k_center, Vec2{0.0f}, look.card_size, k_panel, true);
  // The offset is added to the title's own position, so a title at y 500 gets its ribbon at 500 -
  // 13 = 487. Both are children of the card and move with it.
  painted_child(world, "ribbon", card.transform(), k_center, look.title_position + k_ribbon_offset, k_ribbon_size,
                look.ribbon);
  text_child(world, "title", card.transform(), k_center, look.title_position, k_title_size, title, k_title_font,
             k_white);
  // The references point at objects held by the world, so a callback that may run after the panel
  // is destroyed has to keep a Ref instead.
  return {layer, card};
}

engine::GameObject& close_button(engine::World& world, const char* name, engine::Transform& card, Vec2 position,
                                 std::function<void()> on_click) {
  engine::GameObject& close =
      button_child(world, name, card, k_center, position, k_close_size, k_close, std::move(on_click));
  painted_child(world, "icon", close.transform(), k_center, Vec2{0.0f}, k_close_icon_size, k_close_icon);
  return close;
}

}  // namespace ZandrelSkyvane

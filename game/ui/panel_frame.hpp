#pragma once
// The frame every full-screen panel shares: a layer that dims the game (and takes every tap
// meant for what is under it), a card on it, and the title on its ribbon.
#include <functional>
#include <string>

#include "engine/core/math.hpp"
#include "game/ui/ui_layout.hpp"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace ZandrelSkyvane {

// What tells the panels' frames apart: the card's size, where its title sits, the ribbon.
struct FrameLook {
  engine::Vec2 card_size;
  engine::Vec2 title_position;
  ui_layout::Look ribbon;
};

struct Frame {
  engine::GameObject& layer;  // fills its parent, carries a canvas group
  engine::GameObject& card;   // named "panel"
};

// A null `parent` makes the layer a root, for a template to hand to whoever asked for it.
Frame panel_frame(engine::World& world, const char* name, engine::Transform* parent, const FrameLook& look,
                  const std::string& title);

// The round red close button with its cross that every panel puts on its card.
engine::GameObject& close_button(engine::World& world, const char* name, engine::Transform& card,
                                 engine::Vec2 position, std::function<void()> on_click);

}  // namespace ZandrelSkyvane

#pragma once
// Small helpers the screen builders share to lay out widgets in canvas units (1080 x 1920
// reference, y up, positions relative to the anchor).
#include <functional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/ui/alignment.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class World;
}  // namespace engine

namespace ZandrelSkyvane::ui_layout {

inline constexpr engine::Vec2 k_top_left{0.0f, 1.0f};
inline constexpr engine::Vec2 k_top_center{0.5f, 1.0f};
inline constexpr engine::Vec2 k_top_right{1.0f, 1.0f};
inline constexpr engine::Vec2 k_middle_left{0.0f, 0.5f};
inline constexpr engine::Vec2 k_center{0.5f, 0.5f};
inline constexpr engine::Vec2 k_middle_right{1.0f, 0.5f};
inline constexpr engine::Vec2 k_bottom_center{0.5f, 0.0f};

// What an image shows: a picture from assets/images by name, or a plain rectangle when the name
// is empty, multiplied by `colour` (white keeps the picture's own colours).
struct Look {
  const char* sprite = "";
  engine::Vec4 colour{1.0f};
};

engine::GameObject& child(engine::World& world, const std::string& name, engine::Transform& parent);
// Fills the parent's rectangle.
engine::RectTransform& stretch(engine::GameObject& object);
engine::RectTransform& place(engine::GameObject& object, engine::Vec2 anchor, engine::Vec2 position,
                             engine::Vec2 size);
engine::Image& paint(engine::GameObject& object, const Look& look, bool takes_taps = false);
engine::Text& write(engine::GameObject& object, const std::string& text, int font_size, engine::Vec4 colour,
                    engine::Alignment alignment = engine::Alignment::middle_center);
// A child placed at `anchor` and painted with `look`.
engine::GameObject& painted_child(engine::World& world, const std::string& name, engine::Transform& parent,
                                  engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, const Look& look,
                                  bool takes_taps = false);
// A child placed at `anchor` showing `text`.
engine::Text& text_child(engine::World& world, const std::string& name, engine::Transform& parent,
                         engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, const std::string& text,
                         int font_size, engine::Vec4 colour,
                         engine::Alignment alignment = engine::Alignment::middle_center);
// A child named "label" that fills `parent` with centred `text`.
engine::Text& fill_label(engine::World& world, engine::Transform& parent, const std::string& text, int font_size,
                         engine::Vec4 colour);
// A button with a pressed look; `on_click`, when given, runs on every click.
engine::Button& make_button(engine::GameObject& object, const Look& look, std::function<void()> on_click);
// A child placed at `anchor` and made a button.
engine::GameObject& button_child(engine::World& world, const std::string& name, engine::Transform& parent,
                                 engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, const Look& look,
                                 std::function<void()> on_click);

}  // namespace ZandrelSkyvane::ui_layout

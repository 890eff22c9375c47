/*
 * Builds widgets in small steps: child makes the object, stretch or place sets its rectangle, and
 * paint or write adds what it shows. painted_child, text_child, fill_label and button_child chain
 * those steps, while make_button turns an object that already exists into a button. paint, write
 * and make_button add components on each call, so a second call on the same object adds them
 * again.
 */
#include "game/ui/ui_layout.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/press_scale_helper.hpp"

namespace ZandrelSkyvane::ui_layout {

engine::GameObject& child(engine::World& world, const std::string& name, engine::Transform& parent) {
  engine::GameObject& object = world.create_object(name, &parent);
  engine::RectTransform::of(object);
  return object;
}

// With the anchors on the parent's opposite corners, the size delta is what is added to the
// parent's size. Zero makes both equal, and the child follows when the parent is resized.
engine::RectTransform& stretch(engine::GameObject& object) {
  auto& rt = engine::RectTransform::of(object);
  rt.set_anchors(engine::Vec2{0.0f}, engine::Vec2{1.0f});
  rt.set_size_delta(engine::Vec2{0.0f});
  rt.set_anchored_position(engine::Vec2{0.0f});
  return rt;
}

// Both anchors sit on one point, so the size delta is the full size whatever the parent measures.
// For example, anchor {0.5, 1} with position {0, -100} lies 100 units below the middle of the
// parent's top edge.
engine::RectTransform& place(engine::GameObject& object, engine::Vec2 anchor, engine::Vec2 position,
                             engine::Vec2 size) {
  auto& rt = engine::RectTransform::of(object);
  rt.set_anchors(anchor, anchor);
  rt.set_size_delta(size);
  rt.set_anchored_position(position);
  return rt;
}

engine::Image& paint(engine::GameObject& object, const Look& look, bool takes_taps) {
  auto& image = object.add_component<engine::Image>();
  image.set_sprite(look.sprite);
  image.set_color(look.colour);
  image.set_raycast_target(takes_taps);
  return image;
}

engine::Text& write(engine::GameObject& object, const std::string& text, int font_size, engine::Vec4 colour,
                    engine::Alignment alignment) {
  auto& label = object.add_component<engine::Text>();
  label.set_text(text);
  label.set_font_size(font_size);
  label.set_color(colour);
  label.set_alignment(alignment);
  return label;
}

engine::GameObject& painted_child(engine::World& world, const std::string& name, engine::Transform& parent,
                                  engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, const Look& look,
                                  bool takes_taps) {
  engine::GameObject& object = child(world, name, parent);
  place(object, anchor, position, size);
  paint(object, look, takes_taps);
  return object;
}

engine::Text& text_child(engine::World& world, const std::string& name, engine::Transform& parent,
                         engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, const std::string& text,
                         int font_size, engine::Vec4 colour, engine::Alignment alignment) {
  engine::GameObject& object = child(world, name, parent);
  place(object, anchor, position, size);
  return write(object, text, font_size, colour, alignment);
}

engine::Text& fill_label(engine::World& world, engine::Transform& parent, const std::string& text, int font_size,
                         engine::Vec4 colour) {
  engine::GameObject& object = child(world, "label", parent);
  stretch(object);
  return write(object, text, font_size, colour);
}

// The image is painted with taps on, while paint leaves them off by default, so pictures laid over
// a button do not take its taps.
engine::Button& make_button(engine::GameObject& object, const Look& look, std::function<void()> on_click) {
  paint(object, look, true);
  auto& button = object.add_component<engine::Button>();
  // An empty function is not added, since calling one would throw std::bad_function_call.
  if (on_click) button.on_click().add(std::move(on_click));
  object.add_component<PressScaleHelper>();
  return button;
}

engine::GameObject& button_child(engine::World& world, const std::string& name, engine::Transform& parent,
                                 engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, const Look& look,
                                 std::function<void()> on_click) {
  engine::GameObject& object = child(world, name, parent);
  place(object, anchor, position, size);
  make_button(object, look, std::move(on_click));
  return object;
}

}  // namespace ZandrelSkyvane::ui_layout

#pragma once
// A label in the 3D world (gate values, podium multipliers, the swarm's count), drawn at its
// transform: the text's plane faces the transform's -z, toward a camera behind it. A billboard
// turns to face the camera instead. UI labels are engine::Text.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/ui/alignment.hpp"
#include "engine/view/view_component.hpp"

namespace engine {

class TextMesh : public ViewComponent<TextMesh, &ViewRegistry::texts> {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  // Line height in world units.
  float size() const { return size_; }
  void set_size(float size) { size_ = size; }
  Vec4 color() const { return color_; }
  void set_color(Vec4 rgba) { color_ = rgba; }
  Vec4 outline_color() const { return outline_color_; }
  void set_outline_color(Vec4 rgba) { outline_color_ = rgba; }
  // Fraction of the line height; 0 for none.
  float outline() const { return outline_; }
  void set_outline(float width) { outline_ = width; }
  Alignment alignment() const { return alignment_; }
  void set_alignment(Alignment a) { alignment_ = a; }
  bool billboard() const { return billboard_; }
  void set_billboard(bool on) { billboard_ = on; }
  std::uint32_t layer() const { return layer_; }
  void set_layer(std::uint32_t layer) { layer_ = layer; }
  // Kept readable on screen (see KeptLabel): at a readable size on this backing, inside the safe
  // area and clear of every other label, as near to its place in the world as that allows.
  struct Backing {
    std::string sprite;  // a UI picture; empty for none
    Vec4 color{0.0f};
  };
  bool kept_readable() const { return kept_readable_; }
  const Backing& backing() const { return backing_; }
  void keep_readable(Backing backing) {
    kept_readable_ = true;
    backing_ = std::move(backing);
  }

 private:
  std::string text_;
  float size_ = 1.0f;
  Vec4 color_{1.0f};
  Vec4 outline_color_{0.0f, 0.0f, 0.0f, 1.0f};
  float outline_ = 0.15f;
  Alignment alignment_ = Alignment::middle_center;
  bool billboard_ = false;
  std::uint32_t layer_ = 0;
  bool kept_readable_ = false;
  Backing backing_;
};

}  // namespace engine

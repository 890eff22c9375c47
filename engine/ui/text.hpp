#pragma once
#include <string>
#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/alignment.hpp"

namespace engine {

// A label drawn inside its object's rectangle. Font size is in canvas units.
class Text : public Component {
 public:
  void awake() override;

  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  int font_size() const { return font_size_; }
  void set_font_size(int size) { font_size_ = size; }
  Vec4 color() const { return color_; }
  void set_color(Vec4 rgba) { color_ = rgba; }
  Alignment alignment() const { return alignment_; }
  void set_alignment(Alignment a) { alignment_ = a; }
  // The colour with its alpha multiplied by every canvas group above.
  Vec4 effective_color() const;

 private:
  std::string text_;
  int font_size_ = 40;
  Vec4 color_{1.0f};
  Alignment alignment_ = Alignment::middle_center;
};

}  // namespace engine

#pragma once
// Lays its active children with a RectTransform out left to right in child order, each at its
// own size, while the component is enabled (when enabled, and after each frame's late updates).
// Disabled, it leaves the children where they are.
#include "engine/core/component.hpp"
#include "engine/ui/alignment.hpp"

namespace engine {

class HorizontalLayoutGroup : public Component {
 public:
  struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
  };

  void awake() override;
  void on_enable() override;
  void late_update() override;

  float spacing() const { return spacing_; }
  void set_spacing(float spacing) { spacing_ = spacing; }
  Padding padding() const { return padding_; }
  void set_padding(Padding padding) { padding_ = padding; }
  // Where the row sits in the padded area when it is narrower or wider, and each child vertically.
  Alignment child_alignment() const { return child_alignment_; }
  void set_child_alignment(Alignment a) { child_alignment_ = a; }

  // Places the children now, enabled or not.
  void layout();

 private:
  Padding padding_;
  float spacing_ = 0.0f;
  Alignment child_alignment_ = Alignment::upper_left;
};

}  // namespace engine

/*
 * Walks the UI draw list and appends to the frame's items in that order, leaving what is already
 * there in place. A label becomes one text item; a picture showing a render target or having no
 * sprite becomes one plain quad, and other pictures take their texture and size from the sprite
 * cache and go through the nine-slice step.
 */
#include "engine/view/ui_extractor.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/view/nine_slice.hpp"

namespace engine {
namespace {

// A label grows and shrinks with its element, as a button's does while the button pops in.
float element_scale(const UiDrawItem& d) {
  // Measures the left edge on screen: height 50 at scale factor 2 is 100 unscaled, so an edge 40
  // pixels long gives 0.4. No transform or no height gives 1, avoiding a division by zero.
  const float unscaled = d.rect_transform ? d.rect_transform->size().y * d.scale_factor : 0.0f;
  if (unscaled <= 0.0f) return 1.0f;
  const auto c = d.rect_transform->screen_corners();
  return glm::length(c[1] - c[0]) / unscaled;
}

}  // namespace

void UiExtractor::extract(const UiSystem& ui, Resources* resources, RenderFrame& frame) {
  std::vector<UiItem>& out = frame.ui;
  ui.draw_list(draw_list_);
  for (const UiDrawItem& d : draw_list_) {
    UiItem item;
    item.clipped = d.clipped;
    item.clip = d.clip;
    if (const Text* text = d.text) {
      item.kind = UiItem::Kind::text;
      item.text.font_size = static_cast<float>(text->font_size()) * d.scale_factor * element_scale(d);
      // Written as a negation so that NaN is skipped along with zero.
      if (!(item.text.font_size > 0.0f)) continue;
      item.text.text = frame.keep(text->text());
      item.text.rect = d.screen_rect;
      item.text.color = d.color;
      item.text.alignment = text->alignment();
      out.push_back(item);
      continue;
    }
    const Image& image = *d.image;
    // Screen corners come bottom-left first; a quad starts at the top-left.
    const auto c = d.rect_transform->screen_corners();
    item.quad.corners = {c[1], c[2], c[3], c[0]};
    item.quad.color = d.color;
    if (image.render_target()) {
      item.quad.target = image.render_target();
      out.push_back(item);
      continue;
    }
    if (image.sprite().empty()) {
      out.push_back(item);
      continue;
    }
    const SpriteTextures::Entry& sprite = sprites_.get(image.sprite(), resources);
    item.quad.texture = sprite.texture;
    // A border set on the image itself wins over the one shipped with the picture.
    const ImageBorder& border = image.border().empty() ? sprite.border : image.border();
    append_nine_slice(item, {sprite.width, sprite.height}, border, d.scale_factor, out);
  }
}

}  // namespace engine

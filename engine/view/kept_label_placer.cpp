#include "engine/view/kept_label_placer.hpp"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/view/label_box.hpp"
#include "engine/view/nine_slice.hpp"
#include "engine/view/sprite_textures.hpp"

namespace engine {
namespace {

// Line heights as fractions of the viewport's height: readable on a phone held at arm's length,
// never a wall of digits.
constexpr float k_min_line = 0.05f;
constexpr float k_max_line = 0.085f;
// The backing's margin around the text, in line heights.
constexpr float k_pad_x = 0.3f;
constexpr float k_pad_y = 0.08f;
// Pixels kept between the label and what it moves off, as a fraction of its height.
constexpr float k_gap = 0.1f;
// How much further off, in its heights, the last frame's place may be than the nearest free one.
constexpr float k_stickiness = 1.0f;
// What a pixel of moving up counts for against one of moving down or aside (see distance_off).
constexpr float k_upward_weight = 0.5f;
// The share of the way to its new place it moves in a frame, where the way is free.
constexpr float k_glide = 0.3f;
// A text this transparent cannot be read over anything.
constexpr float k_unseen = 0.05f;
// Free places are looked for on a grid of this many steps a side when no nearer one is free.
constexpr int k_grid_steps = 16;

const CameraView* screen_camera(const RenderFrame& frame, std::uint32_t layer) {
  for (const CameraView& c : frame.cameras)
    if (!c.target && c.shows(layer)) return &c;
  return nullptr;
}

Rect clamped(Rect r, const Rect& area) {
  r.x = std::clamp(r.x, area.x, std::max(area.x, area.x + area.width - r.width));
  r.y = std::clamp(r.y, area.y, std::max(area.y, area.y + area.height - r.height));
  return r;
}

// How far `r` lies from where the label is wanted. The labels ahead come down the screen and
// spread sideways as the swarm nears them, so a place above them stays free the longest: moving
// up counts for less.
float distance_off(const Rect& r, const Rect& wanted) {
  Vec2 d = r.center() - wanted.center();
  if (d.y < 0.0f) d.y *= k_upward_weight;
  return glm::length(d);
}

// Labels the camera shows clearly enough to be read (in front, not half faded by the lens, short
// of the fog's end, not wholly off screen) and the UI's texts that are not faded out.
void visible_boxes(const RenderFrame& frame, const CameraView& camera, std::vector<Rect>& out) {
  for (const UiItem& item : frame.ui)
    if (item.kind == UiItem::Kind::text && item.text.color.w > k_unseen) out.push_back(lines_box(item.text));
  const Rect screen{static_cast<float>(camera.viewport.x), static_cast<float>(camera.viewport.y),
                    static_cast<float>(camera.viewport.width), static_cast<float>(camera.viewport.height)};
  for (const TextItem& t : frame.texts) {
    if (!camera.shows(t.layer) || t.color.w <= 0.0f) continue;
    const auto at = to_screen(camera, Vec3(t.world[3]));
    if (!at || at->depth <= camera.near_fade.half() || at->depth >= camera.sky.fog_end) continue;
    if (const auto box = label_box(t, camera); box && overlaps(*box, screen)) out.push_back(*box);
  }
}

void add_label_items(const KeptLabel& label, float line, SpriteTextures& sprites, Resources* resources,
                     std::vector<UiItem>& out) {
  const Rect& b = label.box;
  if (!label.backing_sprite.empty() && label.backing_color.w > 0.0f) {
    UiItem backing;
    backing.quad.corners = {Vec2(b.x, b.y), Vec2(b.x + b.width, b.y), Vec2(b.x + b.width, b.y + b.height),
                            Vec2(b.x, b.y + b.height)};
    backing.quad.color = label.backing_color;
    const SpriteTextures::Entry& sprite = sprites.get(label.backing_sprite, resources);
    backing.quad.texture = sprite.texture;
    // The picture's rounded ends fill the backing's height.
    const float scale = sprite.height > 0.0f ? b.height / sprite.height : 1.0f;
    append_nine_slice(backing, {sprite.width, sprite.height}, sprite.border, scale, out);
  }
  UiItem text;
  text.kind = UiItem::Kind::text;
  text.text = {label.text.text, b, line, label.text.color, label.text.outline_color, label.text.outline,
               Alignment::middle_center};
  out.push_back(text);
}

}  // namespace

void KeptLabelPlacer::place(RenderFrame& frame, SpriteTextures& sprites, Resources* resources) {
  last_offsets_.resize(frame.kept_labels.size());
  items_.clear();
  for (std::size_t i = 0; i < frame.kept_labels.size(); ++i) {
    KeptLabel& label = frame.kept_labels[i];
    const CameraView* camera = screen_camera(frame, label.text.layer);
    if (!camera) continue;
    obstacles_.clear();
    visible_boxes(frame, *camera, obstacles_);
    for (std::size_t j = 0; j < i; ++j) obstacles_.push_back(frame.kept_labels[j].box);

    const float height = static_cast<float>(camera->viewport.height);
    const Vec3 origin(label.text.world[3]);
    const auto at = to_screen(*camera, origin);
    // Behind the camera it has no place of its own: the bottom middle, nearest the swarm.
    const Vec2 wanted = at ? at->pixel : Vec2(frame.safe_area.center().x, frame.safe_area.max().y);
    float line = k_max_line * height;
    if (at) line = label.text.size * camera->projection[1][1] / at->depth * 0.5f * height;
    line = std::clamp(line, k_min_line * height, k_max_line * height);
    const Vec2 size(label_width_bound(label.text.text, line) + 2.0f * k_pad_x * line, line * (1.0f + 2.0f * k_pad_y));
    const Rect at_wanted{wanted.x - size.x * 0.5f, wanted.y - size.y * 0.5f, size.x, size.y};
    const Rect free = free_place(at_wanted, frame.safe_area, last_offsets_[i]);
    // It glides there from where it was while the way is free; where it is not, it moves at once.
    const Vec2 step = glm::mix(last_offsets_[i], free.center() - wanted, k_glide);
    const Rect glided = clamped({at_wanted.x + step.x, at_wanted.y + step.y, size.x, size.y}, frame.safe_area);
    label.box = is_free(glided) ? glided : free;
    last_offsets_[i] = label.box.center() - wanted;
    add_label_items(label, line, sprites, resources, items_);
  }
  frame.ui.insert(frame.ui.begin(), items_.begin(), items_.end());
}

bool KeptLabelPlacer::is_free(const Rect& r) const {
  return std::none_of(obstacles_.begin(), obstacles_.end(), [&](const Rect& o) { return overlaps(r, o); });
}

Rect KeptLabelPlacer::free_place(const Rect& wanted, const Rect& safe_area, Vec2 last_offset) const {
  const float gap = k_gap * wanted.height;
  Rect best = clamped(wanted, safe_area);
  if (is_free(best)) return best;
  float best_cost = std::numeric_limits<float>::infinity();
  auto consider = [&](Rect r) {
    r = clamped(r, safe_area);
    if (const float c = distance_off(r, wanted); c < best_cost && is_free(r)) {
      best = r;
      best_cost = c;
    }
  };
  // Just past each edge of each obstacle, keeping the other axis where it was wanted.
  for (const Rect& o : obstacles_) {
    consider({wanted.x, o.y - wanted.height - gap, wanted.width, wanted.height});
    consider({wanted.x, o.y + o.height + gap, wanted.width, wanted.height});
    consider({o.x - wanted.width - gap, wanted.y, wanted.width, wanted.height});
    consider({o.x + o.width + gap, wanted.y, wanted.width, wanted.height});
  }
  if (best_cost == std::numeric_limits<float>::infinity())
    for (int yi = 0; yi <= k_grid_steps; ++yi)
      for (int xi = 0; xi <= k_grid_steps; ++xi) {
        const float fx = static_cast<float>(xi) / k_grid_steps;
        const float fy = static_cast<float>(yi) / k_grid_steps;
        consider({safe_area.x + fx * (safe_area.width - wanted.width),
                  safe_area.y + fy * (safe_area.height - wanted.height), wanted.width, wanted.height});
      }
  // Where it was moved aside in the last frame it stays while that place is free and not much
  // further off than the best one.
  const Rect kept = clamped({wanted.x + last_offset.x, wanted.y + last_offset.y, wanted.width, wanted.height}, safe_area);
  if (last_offset != Vec2(0.0f) && is_free(kept) &&
      distance_off(kept, wanted) <= distance_off(best, wanted) + k_stickiness * wanted.height)
    return kept;
  return best;
}

}  // namespace engine

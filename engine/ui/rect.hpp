#pragma once
#include "engine/core/math.hpp"

namespace engine {

// An axis-aligned rectangle: (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included.
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  // Some area in common; rectangles that only touch have none.
  bool overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine

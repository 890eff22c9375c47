#pragma once
#include <glm/common.hpp>

#include "engine/core/math.hpp"

namespace engine {

// An axis-aligned rectangle: (x, y) is the corner with the smallest coordinates.
struct Rect {
  // From its smallest corner to its largest.
  static Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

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

// The area both have; empty, at the corner where they would meet, when they have none.
inline Rect intersect(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(a.min(), b.min());
  return Rect::between(low, glm::max(glm::min(a.max(), b.max()), low));
}

}  // namespace engine

#include "render/occlusion_map.hpp"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

constexpr int k_cells = OcclusionMap::k_width * OcclusionMap::k_height;
// Depth the GPU's own rounding may take back: an item closer behind an occluder than this shows.
constexpr float k_depth_margin = 1e-5f;

// The part of a triangle in front of the near plane (clip depth 0): none, a triangle or a quad.
int clip_to_near(const std::array<Vec4, 3>& in, std::array<Vec4, 4>& out) {
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    const Vec4& a = in[static_cast<std::size_t>(i)];
    const Vec4& b = in[static_cast<std::size_t>((i + 1) % 3)];
    if (a.z >= 0.0f) out[static_cast<std::size_t>(count++)] = a;
    if ((a.z >= 0.0f) != (b.z >= 0.0f)) out[static_cast<std::size_t>(count++)] = a + (b - a) * (a.z / (a.z - b.z));
  }
  return count;
}

// Cell x, cell y (rows from the top) and depth of a clip-space point in front of the near plane.
Vec3 to_cells(const Vec4& clip) {
  const Vec3 ndc = Vec3(clip) / clip.w;
  return {(ndc.x + 1.0f) * 0.5f * OcclusionMap::k_width, (1.0f - ndc.y) * 0.5f * OcclusionMap::k_height, ndc.z};
}

float edge(Vec3 a, Vec3 b, float x, float y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); }

}  // namespace

void OcclusionMap::begin(const Mat4& clip_from_world) {
  clip_from_world_ = clip_from_world;
  nearest_.assign(k_cells, 1.0f);
  touched_low_ = {k_width, k_height};
  touched_high_ = {-1, -1};
  any_ = false;
  finished_ = false;
}

void OcclusionMap::add_occluder(const engine::MeshData& mesh, const Mat4& world, bool double_sided) {
  const Mat4 to_clip = clip_from_world_ * world;
  clip_.clear();
  for (const engine::Vertex& v : mesh.vertices) clip_.push_back(to_clip * Vec4(v.position, 1.0f));
  std::array<Vec4, 3> corners;
  std::array<Vec4, 4> clipped;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    for (std::size_t k = 0; k < 3; ++k) corners[k] = clip_[mesh.indices[t + k]];
    const int count = clip_to_near(corners, clipped);
    if (count < 3) continue;
    const Vec3 a = to_cells(clipped[0]);
    for (int k = 1; k + 1 < count; ++k) {
      Vec3 b = to_cells(clipped[static_cast<std::size_t>(k)]);
      Vec3 c = to_cells(clipped[static_cast<std::size_t>(k + 1)]);
      // Clockwise seen from the front with y up is counter-clockwise in rows counted down.
      const float area = edge(a, b, c.x, c.y);
      if (area < 0.0f) {
        if (!double_sided) continue;
        std::swap(b, c);
      }
      if (area != 0.0f) rasterise(a, b, c);
    }
  }
}

// Cell centres inside the triangle take its depth there, when nearer than what they hold. Each
// row's span comes from the three edges at once, and depth steps along it on the triangle's plane.
void OcclusionMap::rasterise(Vec3 a, Vec3 b, Vec3 c) {
  const float area = edge(a, b, c.x, c.y);
  const float dzdx = ((b.z - a.z) * (c.y - a.y) - (b.y - a.y) * (c.z - a.z)) / area;
  const float dzdy = ((b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x)) / area;
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int y1 = std::min(k_height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  const std::array<std::array<Vec3, 2>, 3> edges{{{b, c}, {c, a}, {a, b}}};
  for (int y = y0; y <= y1; ++y) {
    const float cy = static_cast<float>(y) + 0.5f;
    float low = 0.0f;
    float high = static_cast<float>(k_width);
    for (const auto& [p, q] : edges) {
      // Inside where (q.x - p.x)(cy - p.y) - (q.y - p.y)(x - p.x) >= 0.
      const float slope = p.y - q.y;
      const float rest = (q.x - p.x) * (cy - p.y);
      if (slope > 0.0f)
        low = std::max(low, p.x - rest / slope);
      else if (slope < 0.0f)
        high = std::min(high, p.x - rest / slope);
      else if (rest < 0.0f)
        high = -1.0f;
    }
    const int x0 = std::max(0, static_cast<int>(std::ceil(low - 0.5f)));
    const int x1 = std::min(k_width - 1, static_cast<int>(std::floor(high - 0.5f)));
    if (x0 > x1) continue;
    any_ = true;
    touched_low_ = glm::min(touched_low_, glm::ivec2(x0, y));
    touched_high_ = glm::max(touched_high_, glm::ivec2(x1, y));
    float depth = a.z + (static_cast<float>(x0) + 0.5f - a.x) * dzdx + (cy - a.y) * dzdy;
    float* row = &nearest_[static_cast<std::size_t>(y * k_width)];
    for (int x = x0; x <= x1; ++x, depth += dzdx) row[x] = std::min(row[x], std::clamp(depth, 0.0f, 1.0f));
  }
}

void OcclusionMap::finish() {
  finished_ = true;
  if (!any_) return;
  // Depth is affine across the screen, so over a cell it is at most the farthest of the centres
  // around it; one of those left uncovered leaves the cell at the far plane, hiding nothing.
  // The 3 x 3 maximum is taken along rows, then down columns. Buffers are kept between frames.
  if (levels_.empty()) levels_.emplace_back();
  sizes_.assign(1, {k_width, k_height});
  // Cells farther than one from any the occluders reached stay at the far plane.
  const int x0 = std::max(touched_low_.x - 1, 0);
  const int x1 = std::min(touched_high_.x + 1, k_width - 1);
  const int y0 = std::max(touched_low_.y - 1, 0);
  const int y1 = std::min(touched_high_.y + 1, k_height - 1);
  std::vector<float>& rows = row_maxima_;
  rows.assign(k_cells, 1.0f);
  for (int y = y0; y <= y1; ++y) {
    const float* in = &nearest_[static_cast<std::size_t>(y * k_width)];
    float* out = &rows[static_cast<std::size_t>(y * k_width)];
    for (int x = x0; x <= x1; ++x)
      out[x] = std::max({in[std::max(x - 1, 0)], in[x], in[std::min(x + 1, k_width - 1)]});
  }
  std::vector<float>& base = levels_[0];
  base.assign(k_cells, 1.0f);
  for (int y = y0; y <= y1; ++y) {
    const float* above = &rows[static_cast<std::size_t>(std::max(y - 1, 0) * k_width)];
    const float* here = &rows[static_cast<std::size_t>(y * k_width)];
    const float* below = &rows[static_cast<std::size_t>(std::min(y + 1, k_height - 1) * k_width)];
    float* out = &base[static_cast<std::size_t>(y * k_width)];
    for (int x = x0; x <= x1; ++x) out[x] = std::max({above[x], here[x], below[x]});
  }
  for (std::size_t level = 1; sizes_.back()[0] > 1 || sizes_.back()[1] > 1; ++level) {
    const auto [w, h] = sizes_.back();
    const int nw = (w + 1) / 2;
    const int nh = (h + 1) / 2;
    if (levels_.size() <= level) levels_.emplace_back();
    std::vector<float>& next = levels_[level];
    next.assign(static_cast<std::size_t>(nw * nh), 0.0f);
    const std::vector<float>& finer = levels_[level - 1];
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float& up = next[static_cast<std::size_t>((y / 2) * nw + x / 2)];
        up = std::max(up, finer[static_cast<std::size_t>(y * w + x)]);
      }
    sizes_.push_back({nw, nh});
  }
}

bool OcclusionMap::hides(const Box& local, const Mat4& world) const {
  if (!finished_ || !any_) return false;
  const Mat4 to_clip = clip_from_world_ * world;
  // Most items are in plain view: the cell under the box's centre, nearer than the centre, shows it.
  const Vec4 middle = to_clip * Vec4((local.low + local.high) * 0.5f, 1.0f);
  if (middle.z < 0.0f) return false;
  const Vec3 at = to_cells(middle);
  if (at.x >= 0.0f && at.x < k_width && at.y >= 0.0f && at.y < k_height &&
      levels_[0][static_cast<std::size_t>(static_cast<int>(at.y) * k_width + static_cast<int>(at.x))] >=
          at.z - k_depth_margin)
    return false;
  float nearest = 1.0f;
  Vec2 low{INFINITY};
  Vec2 high{-INFINITY};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 p{corner & 1 ? local.high.x : local.low.x, corner & 2 ? local.high.y : local.low.y,
                 corner & 4 ? local.high.z : local.low.z};
    const Vec4 clip = to_clip * Vec4(p, 1.0f);
    if (clip.z < 0.0f) return false;  // reaches past the near plane
    const Vec3 cell = to_cells(clip);
    nearest = std::min(nearest, cell.z);
    low = glm::min(low, Vec2(cell));
    high = glm::max(high, Vec2(cell));
  }
  // What lies beyond the view draws nothing, so only the cells inside it count; a box wholly
  // beyond it draws nothing at all, though its sphere reached into the view.
  const int x0 = std::max(0, static_cast<int>(std::floor(low.x)));
  const int x1 = std::min(k_width - 1, static_cast<int>(std::floor(high.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(low.y)));
  const int y1 = std::min(k_height - 1, static_cast<int>(std::floor(high.y)));
  if (x0 > x1 || y0 > y1) return true;
  // The finest level where the rectangle spans at most four cells each way: coarser ones hide less.
  constexpr int k_most_span = 3;
  std::size_t level = 0;
  while (level + 1 < sizes_.size() &&
         ((x1 >> level) - (x0 >> level) > k_most_span || (y1 >> level) - (y0 >> level) > k_most_span))
    ++level;
  const std::vector<float>& cells = levels_[level];
  const int width = sizes_[level][0];
  for (int y = y0 >> level; y <= y1 >> level; ++y)
    for (int x = x0 >> level; x <= x1 >> level; ++x)
      if (cells[static_cast<std::size_t>(y * width + x)] >= nearest - k_depth_margin) return false;
  return true;
}

}  // namespace render

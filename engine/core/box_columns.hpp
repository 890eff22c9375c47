#pragma once
// Axis-aligned boxes kept by coordinate, a column each of min x, y, z and max x, y, z, so that
// one box is tested against four at a time: the contact step tests each collider that moved
// against every other this way. The columns are padded to whole groups of four with empty
// boxes (min +inf, max -inf), which overlap no finite box.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/core/world_columns.hpp"

namespace engine {

class BoxColumns {
 public:
  std::size_t size() const { return size_; }

  void push_empty() {
    if (size_ % k_group == 0)
      for (std::size_t c = 0; c < k_columns; ++c) columns_[c].resize(size_ + k_group, empty_value(c));
    ++size_;
  }
  void erase(std::size_t index) {
    for (std::size_t c = 0; c < k_columns; ++c) {
      auto& column = columns_[c];
      std::copy(column.begin() + static_cast<std::ptrdiff_t>(index + 1), column.end(),
                column.begin() + static_cast<std::ptrdiff_t>(index));
      column.back() = empty_value(c);
    }
    if (--size_ % k_group == 0)
      for (auto& column : columns_) column.resize(size_);
  }
  void set(std::size_t index, const Aabb& box) {
    for (int axis = 0; axis < 3; ++axis) {
      columns_[axis][index] = box.min[axis];
      columns_[3 + axis][index] = box.max[axis];
    }
  }
  void set_empty(std::size_t index) {
    for (std::size_t c = 0; c < k_columns; ++c) columns_[c][index] = empty_value(c);
  }

  // Calls f(index) for each box that overlaps the finite `box` (touching counts), in order.
  template <class F>
  void each_overlapping(const Aabb& box, F&& f) const {
    Lane4 low[3], high[3];
    const float* mins[3];
    const float* maxes[3];
    for (int axis = 0; axis < 3; ++axis) {
      low[axis] = Lane4{} + box.min[axis];
      high[axis] = Lane4{} + box.max[axis];
      mins[axis] = columns_[axis].data();
      maxes[axis] = columns_[3 + axis].data();
    }
    for (std::size_t first = 0; first < size_; first += k_group) {
      Mask4 hit = (load(mins[0] + first) <= high[0]) & (low[0] <= load(maxes[0] + first));
      for (int axis = 1; axis < 3; ++axis)
        hit &= (load(mins[axis] + first) <= high[axis]) & (low[axis] <= load(maxes[axis] + first));
      std::uint64_t halves[2];
      std::memcpy(halves, &hit, sizeof halves);
      if ((halves[0] | halves[1]) == 0) continue;
      for (std::size_t lane = 0; lane < k_group; ++lane)
        if (hit[lane]) f(first + lane);
    }
  }

 private:
  static constexpr std::size_t k_group = 4;
  static constexpr std::size_t k_columns = 6;
  using Mask4 = std::int32_t __attribute__((vector_size(16)));

  static float empty_value(std::size_t column) {
    return column < 3 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  }
  static Lane4 load(const float* four) {
    Lane4 out;
    std::memcpy(&out, four, sizeof out);
    return out;
  }

  std::vector<float> columns_[k_columns];
  std::size_t size_ = 0;
};

}  // namespace engine

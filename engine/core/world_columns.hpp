#pragma once
// A world matrix held as four 4-wide vectors while children are composed from it. GCC and Clang
// lower the vector type to SSE, NEON or wasm SIMD, and to scalar code elsewhere.
#include <cstring>

#include "engine/core/math.hpp"

namespace engine {

using Lane4 = float __attribute__((vector_size(16)));

inline Lane4 load_lanes(const Vec4& v) {
  Lane4 out;
  std::memcpy(&out, &v, sizeof out);
  return out;
}

inline void store_lanes(const Lane4& v, Vec4& out) { std::memcpy(&out, &v, sizeof v); }

struct WorldColumns {
  Lane4 c[4];
  WorldColumns() : c{} {}
  explicit WorldColumns(const Mat4& m) : c{load_lanes(m[0]), load_lanes(m[1]), load_lanes(m[2]), load_lanes(m[3])} {}
  // The last column of this matrix times a translation by t, in the order of operations the
  // full multiply uses, so both give the same bits: most arrows sit in their ring with no
  // rotation or scale.
  Lane4 translated(Vec3 t) const {
    Lane4 column = c[0] * t.x + c[1] * t.y + c[2] * t.z;
    column += c[3];
    return column;
  }
  // This matrix times a translation, with the last column from translated().
  void store_translated(const Lane4& last, Mat4& out) const {
    store_lanes(c[0], out[0]);
    store_lanes(c[1], out[1]);
    store_lanes(c[2], out[2]);
    store_lanes(last, out[3]);
  }
};

}  // namespace engine

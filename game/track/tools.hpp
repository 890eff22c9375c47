#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/result.hpp"

namespace engine {
class Transform;
}

namespace ZandrelSkyvane {

class Tools {
 public:
  // Rounds to `count` decimals in double precision, halves to even; a count outside 0 to 15 is
  // refused. `a` and `b` only pick the result type: single, double, or the shortest decimal text.
  static engine::Result<float> floating_point_type_interception(float number, int count);
  static engine::Result<double> floating_point_type_interception(float number, int count, int a);
  static engine::Result<std::string> floating_point_type_interception(float number, int count, float b);

  // `self`'s rotation turned towards `target` by this frame's share of `rotateSpeed`, not applied.
  engine::Quat CameraRotateToLookAt(const engine::Transform& self, const engine::Transform& target,
                                    float rotateSpeed) const;

  template <class T>
  static std::vector<T> create_list(int count) {
    if (count <= 0) return {};
    return std::vector<T>(static_cast<std::size_t>(count));
  }
};

// The rotation `self` reaches this frame turning towards `target` at `rotateSpeed`: a share of
// frame time x speed of the way, by spherical interpolation. A target on `self` keeps the rotation.
engine::Quat rotate_towards_look(const engine::Transform& self, engine::Vec3 target, float rotateSpeed);

}  // namespace ZandrelSkyvane

#include "engine/core/math.hpp"

#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// Below this cos(x) the pitch is treated as exactly +-90 degrees (gimbal lock).
constexpr double k_gimbal_cos_epsilon = 1e-5;
// Angles this close to 0 or 360 degrees read back as 0, so rounding never yields 359.9999.
constexpr double k_wrap_snap_degrees = 1e-4;
constexpr float k_direction_epsilon = 1e-6f;

float wrap_degrees(double radians) {
  double deg = std::fmod(radians * (180.0 / std::numbers::pi), 360.0);
  if (deg < 0.0) deg += 360.0;
  if (deg < k_wrap_snap_degrees || deg > 360.0 - k_wrap_snap_degrees) return 0.0f;
  return static_cast<float>(deg);
}

}  // namespace

Quat quat_from_euler(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, k_up) * glm::angleAxis(r.x, k_right) * glm::angleAxis(r.z, k_forward);
}

Vec3 euler_from_quat(Quat q) {
  // Double precision keeps near-gimbal and near-zero angles from picking up float noise.
  double w = q.w, x = q.x, y = q.y, z = q.z;
  const double n = std::sqrt(w * w + x * x + y * y + z * z);
  if (n <= 0.0) return Vec3(0.0f);
  w /= n; x /= n; y /= n; z /= n;

  // Rotation matrix entries by row and column for M = Ry * Rx * Rz.
  const double m00 = 1.0 - 2.0 * (y * y + z * z);
  const double m02 = 2.0 * (x * z + w * y);
  const double m10 = 2.0 * (x * y + w * z);
  const double m11 = 1.0 - 2.0 * (x * x + z * z);
  const double m12 = 2.0 * (y * z - w * x);
  const double m20 = 2.0 * (x * z - w * y);
  const double m22 = 1.0 - 2.0 * (x * x + y * y);

  const double cos_x = std::sqrt(m10 * m10 + m11 * m11);
  const double angle_x = std::atan2(-m12, cos_x);
  double angle_y = 0.0;
  double angle_z = 0.0;
  if (cos_x > k_gimbal_cos_epsilon) {
    angle_y = std::atan2(m02, m22);
    angle_z = std::atan2(m10, m11);
  } else {
    angle_y = std::atan2(-m20, m00);
  }
  return Vec3(wrap_degrees(angle_x), wrap_degrees(angle_y), wrap_degrees(angle_z));
}

Quat look_rotation(Vec3 forward, Vec3 up) {
  const float forward_length = glm::length(forward);
  if (!(forward_length > k_direction_epsilon)) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
  const Vec3 z = forward / forward_length;
  Vec3 x = glm::cross(up, z);
  if (!(glm::length(x) > k_direction_epsilon)) {
    // Looking along up: world up if it still helps, otherwise keep +x as right (a pure pitch).
    x = glm::cross(k_up, z);
    if (!(glm::length(x) > k_direction_epsilon)) x = k_right;
  }
  x = glm::normalize(x);
  const Vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Mat4 trs_matrix(Vec3 position, Quat rotation, Vec3 scale) {
  // Unturned, only scaled (a swarm's core): what mat4_cast would give, bit for bit, without a
  // square root and a division.
  Mat4 m = rotation == Quat(1.0f, 0.0f, 0.0f, 0.0f) ? Mat4(1.0f) : glm::mat4_cast(glm::normalize(rotation));
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.0f);
  return m;
}

Vec3 rotate(Quat q, Vec3 v) { return q * v; }

}  // namespace engine

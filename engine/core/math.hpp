#pragma once
// Left-handed world (+x right, +y up, +z forward) on glm's rotation math. Euler angles are
// degrees applied about z, then x, then y (world axes): q = qy * qx * qz.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 k_forward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 k_up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 k_right{1.0f, 0.0f, 0.0f};

Quat quat_from_euler(Vec3 degrees);
// Each angle in [0, 360); at x = +-90 degrees z is 0 and y carries the whole yaw.
Vec3 euler_from_quat(Quat q);
// Identity for a zero forward; a forward parallel to up falls back to another up.
Quat look_rotation(Vec3 forward, Vec3 up = k_up);
Mat4 trs_matrix(Vec3 position, Quat rotation, Vec3 scale);
Vec3 rotate(Quat q, Vec3 v);

}  // namespace engine

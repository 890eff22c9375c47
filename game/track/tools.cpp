#include "game/track/tools.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr int k_most_decimals = 15;
constexpr std::array<double, k_most_decimals + 1> k_powers_of_ten{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// From here on a double has no fraction left to round, and scaling would only lose digits.
constexpr double k_whole_from = 1e16;

engine::Result<double> rounded(float number, int count) {
  if (count < 0 || count > k_most_decimals)
    return engine::Error{"floating_point_type_interception: " + std::to_string(count) +
                         " decimals is outside 0 to 15"};
  const double wide = number;
  if (!(std::fabs(wide) < k_whole_from)) return wide;
  const double power = k_powers_of_ten[static_cast<std::size_t>(count)];
  // The default rounding mode takes halves to the even neighbour.
  return std::nearbyint(wide * power) / power;
}

}  // namespace

engine::Result<float> Tools::floating_point_type_interception(float number, int count) {
  auto value = rounded(number, count);
  if (!value) return engine::Error{value.error()};
  return static_cast<float>(*value);
}

engine::Result<double> Tools::floating_point_type_interception(float number, int count, int /*a*/) {
  return rounded(number, count);
}

engine::Result<std::string> Tools::floating_point_type_interception(float number, int count, float /*b*/) {
  auto value = rounded(number, count);
  if (!value) return engine::Error{value.error()};
  // Fixed notation up to 1e16 and beyond: 309 digits and a sign hold any double.
  std::array<char, 320> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), *value, std::chars_format::fixed);
  return std::string(text.data(), written.ptr);
}

engine::Quat Tools::CameraRotateToLookAt(const engine::Transform& self, const engine::Transform& target,
                                         float rotateSpeed) const {
  return rotate_towards_look(self, target.position(), rotateSpeed);
}

engine::Quat rotate_towards_look(const engine::Transform& self, engine::Vec3 target, float rotateSpeed) {
  const engine::Quat from = self.rotation();
  const engine::Vec3 direction = target - self.position();
  // A zero direction has no look rotation; turning to a made-up one would snap the object.
  if (glm::dot(direction, direction) == 0.0f) return from;
  const float share = std::clamp(self.game_object().world().time().delta_time * rotateSpeed, 0.0f, 1.0f);
  return glm::slerp(from, engine::look_rotation(direction), share);
}

}  // namespace ZandrelSkyvane

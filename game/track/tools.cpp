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
// A float's integer digits (39 at most), a sign, a point and up to 15 decimals.
constexpr std::size_t k_text_room = 64;

engine::Result<double> rounded(float number, int count) {
  if (count < 0 || count > k_most_decimals)
    return engine::Error{"floating_point_type_interception: " + std::to_string(count) +
                         " decimals is outside 0 to 15"};
  const double wide = number;
  if (!std::isfinite(wide)) return wide;
  // Written at `count` decimals, the exact value is rounded, halves to the even neighbour; scaling
  // by a power of ten first would round twice and miss at 13 decimals and more.
  std::array<char, k_text_room> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), wide, std::chars_format::fixed, count);
  double result = wide;
  std::from_chars(text.data(), written.ptr, result);
  return result;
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
  // The fewest digits that read back, always in fixed notation: 1e15 is 1000000000000000.
  std::array<char, k_text_room> text{};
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

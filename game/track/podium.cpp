/*
 * Runs a podium from its multiplier: awake derives the step number and label text, start switches
 * the contact box off until the podium is activated, and triggering plays the animation state for
 * that step.
 */
#include "game/track/podium.hpp"

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/anim/animator.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/view/text_mesh.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr std::array<float, 21> k_multipliers = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f,
                                                 3.2f, 3.4f, 3.6f, 3.8f, 4.0f, 4.2f, 4.4f, 4.6f, 4.8f, 5.0f};
constexpr const char* k_state_prefix = "Podium";
constexpr const char* k_label_prefix = "X";

std::string non_finite_text(double v) {
  if (std::isnan(v)) return "NaN";
  return v > 0 ? "Infinity" : "-Infinity";
}

}  // namespace

// One-based place in the ladder: 1.0 gives 1, 3.0 gives 11, and a multiplier not in the table
// gives 0. The comparison is exact, so the value must be the same float as the table's literal.
std::int32_t podium_count(float magnification) {
  for (std::size_t i = 0; i < k_multipliers.size(); ++i)
    if (magnification == k_multipliers[i]) return static_cast<std::int32_t>(i + 1);
  return 0;
}

std::string podium_label(float magnification) {
  const double value = static_cast<double>(magnification);
  if (!std::isfinite(value)) return k_label_prefix + non_finite_text(value);
  char buffer[64];
  // Whole values keep a decimal, so 2 reads "X2.0".
  if (std::fmod(magnification, 1.0f) == 0.0f) {
    std::snprintf(buffer, sizeof buffer, "%.0f.0", value);
    return k_label_prefix + std::string(buffer);
  }
  // A float with a fraction is below 2^23, so ten times it fits easily in a long long.
  const int saved = std::fegetround();
  // Ties must go to even whatever mode the caller set: 1.25 becomes 12.5 tenths, then 12, and
  // reads "X1.2". The caller's mode is put back afterwards.
  std::fesetround(FE_TONEAREST);
  const auto tenths = static_cast<long long>(std::nearbyint(value * 10.0));
  std::fesetround(saved);
  const long long whole = std::llabs(tenths) / 10;
  const long long digit = std::llabs(tenths) % 10;
  // Kept apart because -0.5 has a whole part of 0, which cannot carry the sign.
  const char* sign = tenths < 0 ? "-" : "";
  // Shortest form: 0.96 rounds to 1.0 and reads "1".
  if (digit == 0)
    std::snprintf(buffer, sizeof buffer, "%s%lld", sign, whole);
  else
    std::snprintf(buffer, sizeof buffer, "%s%lld.%lld", sign, whole, digit);
  return k_label_prefix + std::string(buffer);
}

void Podium::awake() {
  // Set before the early return, so a podium without labels still knows its step.
  count = podium_count(magnification);
  const engine::Transform* labels = text_papa.get();
  if (!labels) return;
  const std::string text = podium_label(magnification);
  for (engine::Transform* child : labels->children())
    if (auto* label = child->game_object().get_component<engine::TextMesh>()) label->set_text(text);
}

void Podium::start() {
  // If activation came before start, switching the box off now would undo it.
  if (armed_) return;
  if (auto* box = game_object().get_component<engine::BoxCollider>()) box->set_enabled(false);
}

void Podium::active_podium() {
  armed_ = true;
  if (auto* box = game_object().get_component<engine::BoxCollider>()) box->set_enabled(true);
}

void Podium::trigger_podium() {
  // The step number completes the state name, so multiplier 3.0 plays "Podium11".
  if (auto* animator = game_object().get_component<engine::Animator>())
    animator->play(k_state_prefix + std::to_string(count));
}

}  // namespace ZandrelSkyvane

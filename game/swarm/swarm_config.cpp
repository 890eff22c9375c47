/*
 * Turns the swarm block of a parsed JSON document into a SwarmConfig, or into an error.
 * SwarmReader adds range-checked readers to ConfigReader; each takes the bare key for the lookup
 * and the full dotted path for the message. A reader that refuses a value records the error and
 * hands back zero, so parse_swarm_config can read field after field without testing each one. Its
 * last check of the reader's state decides whether the filled struct is returned, which keeps
 * those zeros from reaching a caller.
 */
#include "game/swarm/swarm_config.hpp"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/data/config_reader.hpp"
#include "engine/data/decimal.hpp"
#include "engine/data/json_document.hpp"
#include "game/swarm/arrow_formation.hpp"

namespace ZandrelSkyvane {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* k_block = "swarm";
constexpr float k_float_max = std::numeric_limits<float>::max();

// Swarm numbers carry their own ranges, named in the error.
class SwarmReader : public engine::ConfigReader {
 public:
  using ConfigReader::ConfigReader;

  // `min_open` shuts out `min` itself: with min 0, an open range refuses 0 and a closed one takes
  // it. `max` is inclusive in both cases.
  float number(const Json& parent, const std::string& name, const std::string& field, double min, double max,
               bool min_open) {
    const Json* v = member(parent, name, field);
    if (!v) return 0.0f;
    // A value of another type becomes NaN, which isfinite refuses, so wrong types and numbers out
    // of range share one error below.
    const double d = v->is_number() ? v->get<double>() : std::nan("");
    // Checked again as the float it becomes, which a tiny double above `min` may equal.
    const auto in_range = [&](double x) { return std::isfinite(x) && (min_open ? x > min : x >= min) && x <= max; };
    // The double is tested first so that the cast only sees values within the limits. With min 0
    // and an open range, 1e-60 passes the first test, becomes 0.0f and fails the second.
    if (!in_range(d) || !in_range(static_cast<double>(static_cast<float>(d)))) {
      fail(field, "expected a number " + range_text(min, max, min_open) + ", got " + engine::dump_json(*v));
      return 0.0f;
    }
    return static_cast<float>(d);
  }

  // Both limits are inclusive and must fit in 32 bits, because the result is narrowed after the
  // check. A number written as 5.0 is refused, since the JSON library stores it as floating point.
  std::int32_t integer(const Json& parent, const std::string& name, const std::string& field, std::int64_t min,
                       std::int64_t max) {
    const Json* v = member(parent, name, field);
    if (!v) return 0;
    if (!v->is_number_integer() || v->get<std::int64_t>() < min || v->get<std::int64_t>() > max) {
      fail(field, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got " +
                      engine::dump_json(*v));
      return 0;
    }
    return static_cast<std::int32_t>(v->get<std::int64_t>());
  }

  engine::Vec3 vector(const Json& parent, const std::string& name, const std::string& field) {
    const Json* v = member(parent, name, field);
    if (!v) return engine::Vec3(0.0f);
    bool good = v->is_array() && v->size() == 3;
    // `good` is part of the loop condition, so a wrong shape skips the elements and the first bad
    // one ends the scan. The bound on each element keeps its conversion to float finite.
    for (std::size_t i = 0; good && i < 3; ++i)
      good = (*v)[i].is_number() && std::abs((*v)[i].get<double>()) <= static_cast<double>(k_float_max);
    if (!good) {
      fail(field, "expected three numbers [x, y, z], got " + engine::dump_json(*v));
      return engine::Vec3(0.0f);
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
  }

 private:
  static std::string range_text(double min, double max, bool min_open) {
    std::string text = (min_open ? "above " : "from ") + engine::short_number_text(min);
    // An upper limit of the largest float counts as no limit and is left out of the text:
    // look_speed names both ends, while sprint_time names only its lower one.
    if (max < std::numeric_limits<float>::max()) text += " to " + engine::short_number_text(max);
    return text;
  }
};

}  // namespace

engine::Result<SwarmConfig> parse_swarm_config(const nlohmann::ordered_json& root, const std::string& file_name) {
  constexpr double any = std::numeric_limits<float>::max();
  const std::string b = std::string(k_block) + ".";
  SwarmReader r(file_name);
  SwarmConfig c;
  const Json* block = r.object(root, k_block, k_block);
  if (!block) return engine::Error{r.error()};
  const Json& s = *block;
  c.arrow_spacing = r.number(s, "arrow_spacing", b + "arrow_spacing", 0.0, any, true);
  // More would place arrows beyond the last ring.
  c.show_arrow_full_number = r.integer(s, "show_arrow_full_number", b + "show_arrow_full_number", 1, k_ring_positions);
  c.full_count = r.number(s, "full_count", b + "full_count", 0.0, any, true);
  c.arrow_group_scale_zoom_with_x_aixs =
      r.number(s, "arrow_group_scale_zoom_with_x_aixs", b + "arrow_group_scale_zoom_with_x_aixs", 0.0, any, true);
  c.arrow_group_scale_zoom_with_y_aixs =
      r.number(s, "arrow_group_scale_zoom_with_y_aixs", b + "arrow_group_scale_zoom_with_y_aixs", 0.0, any, false);
  c.sprint_time = r.number(s, "sprint_time", b + "sprint_time", 0.0, any, true);
  c.look_speed = r.number(s, "look_speed", b + "look_speed", 0.0, 1.0, false);
  c.arrow_core_scale_z_axis = r.number(s, "arrow_core_scale_z_axis", b + "arrow_core_scale_z_axis", 0.0, any, true);
  c.number_label_height = r.number(s, "number_label_height", b + "number_label_height", -any, any, false);

  // Nested blocks extend the prefix, so a bad angle is reported as swarm.camera.default_angle.
  if (const Json* camera = r.object(s, "camera", b + "camera")) {
    const std::string f = b + "camera.";
    c.camera.default_offset = r.vector(*camera, "default_offset", f + "default_offset");
    c.camera.check_offset = r.vector(*camera, "check_offset", f + "check_offset");
    c.camera.default_angle = r.number(*camera, "default_angle", f + "default_angle", -360.0, 360.0, false);
    c.camera.check_angle = r.number(*camera, "check_angle", f + "check_angle", -360.0, 360.0, false);
  }
  if (const Json* effect = r.object(s, "consume_effect", b + "consume_effect")) {
    const std::string f = b + "consume_effect.";
    c.consume_effect.burst = r.integer(*effect, "burst", f + "burst", 0, 1000);
    c.consume_effect.lifetime = r.number(*effect, "lifetime", f + "lifetime", 0.0, any, true);
    c.consume_effect.speed = r.number(*effect, "speed", f + "speed", 0.0, any, false);
    c.consume_effect.size = r.number(*effect, "size", f + "size", 0.0, any, true);
  }
  if (!r.ok()) return engine::Error{r.error()};
  return c;
}

}  // namespace ZandrelSkyvane

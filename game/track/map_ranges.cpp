/*
 * Tests a number against a MapRange and words the refusal when it does not fit. Both functions
 * switch on the range's kind, with Number handled after the switch, so a new kind needs a case in
 * each to keep the test and its message in agreement.
 */
#include "game/track/map_ranges.hpp"

#include <cmath>

#include "engine/data/decimal.hpp"

namespace ZandrelSkyvane {

using engine::short_number_text;

// The maximum is allowed for every kind; only Above shuts out the minimum, so podium_gap refuses 0
// but takes 100. Whole and Count also refuse fractions: 2.5 floors to 2 and differs.
bool in_range(const MapRange& range, double value) {
  if (!std::isfinite(value) || value > range.max) return false;
  switch (range.kind) {
    case MapRange::Kind::Above: return value > range.min;
    case MapRange::Kind::Whole:
    case MapRange::Kind::Count: return value >= range.min && std::floor(value) == value;
    case MapRange::Kind::Number: break;
  }
  return value >= range.min;
}

std::string range_error(const MapRange& range, double value) { return range_error(range, short_number_text(value)); }

std::string range_error(const MapRange& range, const std::string& got) {
  const std::string min = short_number_text(range.min), max = short_number_text(range.max);
  switch (range.kind) {
    case MapRange::Kind::Above: return "expected a number above " + min + " and up to " + max + ", got " + got;
    case MapRange::Kind::Whole: return "expected a whole number from " + min + " to " + max + ", got " + got;
    case MapRange::Kind::Count:
      // A lower limit of zero is left out, as no list can fall below it; an empty segment list
      // reads "holds 0; expected 1 to 500".
      return "holds " + got + (range.min > 0.0 ? "; expected " + min + " to " + max : "; at most " + max);
    case MapRange::Kind::Number: break;
  }
  return "expected a number from " + min + " to " + max + ", got " + got;
}

}  // namespace ZandrelSkyvane

/*
 * Checks a map that has already been read for relations between its fields, and returns the faults
 * as text lines. map_invariant_faults() runs the checks one after another into a single Faults
 * collector, so one run shows what each of them finds instead of stopping at the first.
 * check_map_file() loads the file first and goes on only if that worked, since the checks need a
 * complete MapFile.
 */
#include "game/track/map_invariants.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/result.hpp"
#include "engine/data/decimal.hpp"
#include "game/track/map_file.hpp"
#include "game/track/map_layout.hpp"
#include "game/track/podium.hpp"
#include "game/track/road_width.hpp"

namespace ZandrelSkyvane {
namespace {

using engine::short_number_text;

// A segment that starts further than this from where the previous one ended makes the swarm
// jump across the gap in a straight line.
constexpr float k_joint_tolerance = 0.01f;
// The swarm's contact box is about three units deep: things on the track closer than this can
// fall into one contact, and the player gets no moment to steer between them.
constexpr float k_min_spacing = 6.0f;
// The swarm waits at the start; the first thing comes once it is flying.
constexpr float k_min_lead = 10.0f;
// These two only word the expected value in the fault, such as 1.0 + 0.2 * 20 = 5 for the last
// podium; podium_count() decides what passes.
constexpr float k_first_multiplier = 1.0f;
constexpr float k_multiplier_step = 0.2f;

// Nests to build a full path: index(index("road", 1) + ".segments", 0) gives
// "road[1].segments[0]".
std::string index(const std::string& field, std::size_t i) { return field + "[" + std::to_string(i) + "]"; }

class Faults {
 public:
  explicit Faults(const std::string& file) : file_(file) {}
  void add(const std::string& field, const std::string& why) { lines_.push_back(file_ + ": " + field + ": " + why); }
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  // Held by reference, so the name passed in must outlive the collector.
  const std::string& file_;
  std::vector<std::string> lines_;
};

void check_road(const MapFile& map, Faults& faults) {
  // Carried over from one road piece to the next, so the joints between pieces are checked as well
  // as those inside a piece. Null only until the first segment, which has nothing to meet.
  const MapSegment* previous = nullptr;
  for (std::size_t i = 0; i < map.road.size(); ++i)
    for (std::size_t j = 0; j < map.road[i].segments.size(); ++j) {
      const MapSegment& s = map.road[i].segments[j];
      if (previous && glm::length(s.start - previous->end) > k_joint_tolerance)
        faults.add(index(index("road", i) + ".segments", j) + ".start",
                   "does not meet the previous segment's end, so the track jumps");
      previous = &s;
    }
}

// Gate rows, enemies and the check point along the track, each named by its field.
struct TrackThing {
  float at;
  std::string field;
};

// Compares direct neighbours only: at 40, 80, 60, 70 just the 60 is reported. Equal distances
// count as out of order too.
void check_order(const std::vector<TrackThing>& things, Faults& faults) {
  for (std::size_t i = 1; i < things.size(); ++i)
    if (things[i].at <= things[i - 1].at)
      faults.add(things[i].field, "comes before " + things[i - 1].field + "; list them in travel order");
}

// Takes its own copy because it sorts it: rows, enemies and the check point come from separate
// lists and are interleaved on the track. The sort is stable, so at equal distances the entry
// added later is the one named. With things at 40 and 44 the one at 44 is reported, as 4 is below
// 6.
void check_spacing(std::vector<TrackThing> things, Faults& faults) {
  std::stable_sort(things.begin(), things.end(), [](const TrackThing& a, const TrackThing& b) { return a.at < b.at; });
  if (!things.empty() && things.front().at < k_min_lead)
    faults.add(things.front().field, "lies within " + short_number_text(k_min_lead) + " of the start");
  for (std::size_t i = 1; i < things.size(); ++i)
    if (things[i].at - things[i - 1].at < k_min_spacing)
      faults.add(things[i].field, "lies " + short_number_text(things[i].at - things[i - 1].at) + " from " +
                                      things[i - 1].field + ", closer than " + short_number_text(k_min_spacing));
}

// Two standing gates match, a standing and a sliding one do not. All three numbers must agree
// exactly, because SlidingPortal works out its first leg and its speed from them, and a pair with
// different values would fall out of step.
bool same_slide(const std::optional<MapSlide>& a, const std::optional<MapSlide>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->full_offset == b->full_offset && a->time == b->time && a->start_x == b->start_x);
}

void check_gates(const MapFile& map, Faults& faults) {
  const float road = k_road_half_width;
  for (std::size_t i = 0; i < map.gate_rows.size(); ++i) {
    const MapGateRow& row = map.gate_rows[i];
    const std::string field = index("gate_rows", i) + ".gates";
    if (row.gates.size() == 2 && !same_slide(row.gates[0].slide, row.gates[1].slide))
      faults.add(index(field, 1) + ".slide", "differs from its partner's, so the pair parts as it slides");
    // A gate of a pair stands off the track's middle, which leaves it less room to slide: a
    // full_offset of 2.5 passes for a single gate, but in a pair it reaches 1.25 + 2.5 = 3.75,
    // beyond the road's 3.4.
    const float side = row.gates.size() == 2 ? k_pair_offset : 0.0f;
    for (std::size_t j = 0; j < row.gates.size(); ++j)
      if (const auto& slide = row.gates[j].slide; slide && side + slide->full_offset > road)
        faults.add(index(field, j) + ".slide.full_offset",
                   "carries the gate's middle beyond the road's edge (" + short_number_text(road) + " from the track)");
  }
}

void check_enemies(const MapFile& map, Faults& faults) {
  // Half the collider's width is taken off so that the whole enemy stays on the road, not just its
  // middle. The default EnemyDef serves for all, as a map file cannot set the collider size.
  const float reach = k_road_half_width - EnemyDef{}.collider_size.x * 0.5f;
  for (std::size_t i = 0; i < map.enemies.size(); ++i) {
    if (std::abs(map.enemies[i].offset) > reach)
      faults.add(index("enemies", i) + ".offset",
                 "puts the enemy off the road (at most " + short_number_text(reach) + " either side)");
  }
}

void check_podium_ladder(const MapFile& map, Faults& faults) {
  // Podium i must have step number i + 1, so 1.4 belongs at index 2. A repeated or skipped step
  // fails, and so does a value off the table, for which podium_count() gives 0.
  for (std::size_t i = 0; i < map.podiums.size(); ++i)
    if (podium_count(map.podiums[i].magnification) != static_cast<std::int32_t>(i) + 1)
      faults.add(index("podiums.row", i) + ".magnification",
                 "expected " + short_number_text(k_first_multiplier + k_multiplier_step * static_cast<float>(i)) +
                     ": the row climbs from 1.0 to 5.0 in steps of 0.2");
}

}  // namespace

std::vector<std::string> map_invariant_faults(const MapFile& map, const std::string& file_name) {
  Faults faults(file_name);
  check_road(map, faults);

  std::vector<TrackThing> rows, enemies;
  for (std::size_t i = 0; i < map.gate_rows.size(); ++i) rows.push_back({map.gate_rows[i].at, index("gate_rows", i) + ".at"});
  for (std::size_t i = 0; i < map.enemies.size(); ++i) enemies.push_back({map.enemies[i].at, index("enemies", i) + ".at"});
  check_order(rows, faults);
  check_order(enemies, faults);
  // Order is checked within each list, but spacing has to hold across all of them, since an enemy
  // can stand too close to a gate row.
  std::vector<TrackThing> all = rows;
  all.insert(all.end(), enemies.begin(), enemies.end());
  all.push_back({map.check_at, "check_point.at"});
  check_spacing(std::move(all), faults);

  check_gates(map, faults);
  check_enemies(map, faults);
  check_podium_ladder(map, faults);
  return faults.take();
}

std::vector<std::string> check_map_file(const std::filesystem::path& file) {
  engine::Result<MapFile> map = load_map_file(file);
  if (!map) return {map.error()};
  return map_invariant_faults(*map, file.string());
}

}  // namespace ZandrelSkyvane

/*
 * Parses a map file's JSON text into a MapFile, or returns an error when a rule of the format is
 * broken. Reader gives checked access to fields, the read functions build one section each on top
 * of it, and parse_map_file runs them in order. That order matters: the road yields the track
 * length that later positions are checked against, and the check point must be known before rows
 * and enemies are compared with it. Failure is state kept in the shared Reader: after one,
 * functions still return filler values, loops stop on ok(), and a final test turns the state into
 * an error.
 */
#include "game/track/map_file.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "engine/core/read_text_file.hpp"
#include "engine/data/config_reader.hpp"
#include "engine/data/decimal.hpp"
#include "engine/data/json_document.hpp"
#include "game/track/map_ranges.hpp"
#include "game/track/path_defind.hpp"

namespace ZandrelSkyvane {
namespace {

using engine::short_number_text;

using Json = nlohmann::ordered_json;

// The order must match PortalIncreaseType, because read_gate casts the index of the matching name
// to that enum.
constexpr std::array<const char*, 4> k_gate_types = {"Increase", "Reduce", "Multiply", "Division"};
constexpr std::size_t k_max_gates_in_row = 2;

// Fields are named relative to their parent (`field` + "." + `name`); the map format rejects unknown members.
class Reader : public engine::ConfigReader {
 public:
  using ConfigReader::ConfigReader;

  // The object at `value`, after checking it has no members beyond `known`.
  const Json* object(const Json& value, const std::string& field, std::initializer_list<const char*> known) {
    // The root has an empty path, so it needs a name of its own in the message.
    if (!object_at(value, field.empty() ? "(document)" : field)) return nullptr;
    for (auto it = value.begin(); it != value.end(); ++it) {
      bool listed = false;
      for (const char* name : known) listed = listed || it.key() == name;
      if (!listed) {
        fail(join(field, it.key()), "unknown field");
        return nullptr;
      }
    }
    return &value;
  }

  // Hides the base method to add the path joining. The base call must stay qualified, or this
  // method would call itself without end.
  const Json* member(const Json& object, const char* name, const std::string& field) {
    return ConfigReader::member(object, name, join(field, name));
  }

  const Json* array(const Json& object, const char* name, const std::string& field) {
    return ConfigReader::array(object, name, join(field, name));
  }

  float number(const Json& value, const std::string& field) { return ConfigReader::number(value, field).value_or(0.0f); }

  float number(const Json& object, const char* name, const std::string& field) {
    const Json* v = member(object, name, field);
    return v ? number(*v, join(field, name)) : 0.0f;
  }

  // A value within `range`; 0 after a failure.
  double ranged(const Json& value, const std::string& field, const MapRange& range) {
    // After a failure the value isn't looked at, so a later field adds no error of its own here.
    if (!ok()) return 0.0;
    const bool whole = range.kind == MapRange::Kind::Whole;
    if (!whole && !value.is_number()) {
      fail(field, "expected a number, got " + engine::dump_json(value));
      return 0.0;
    }
    // For a whole-number range, a wrong type, a fraction and a number out of range all end in this
    // one message, which states the range. 2.0 is refused there too, since the JSON library stores
    // it as floating point.
    if (!value.is_number() || (whole && !value.is_number_integer()) || !in_range(range, value.get<double>())) {
      fail(field, range_error(range, engine::dump_json(value)));
      return 0.0;
    }
    return value.get<double>();
  }

  double ranged(const Json& object, const char* name, const std::string& field, const MapRange& range) {
    const Json* v = member(object, name, field);
    return v ? ranged(*v, join(field, name), range) : 0.0;
  }

  // The float the game plays with must lie within `range` too: a tiny positive double becomes 0
  // as a float, and a podium multiplier of 0 pays nothing.
  float ranged_float(const Json& value, const std::string& field, const MapRange& range) {
    // If the double was refused, ok() is already false and the second test is skipped, so one bad
    // value isn't reported twice.
    const auto played = static_cast<float>(ranged(value, field, range));
    if (ok() && !in_range(range, static_cast<double>(played)))
      fail(field, range_error(range, engine::dump_json(value)));
    return ok() ? played : 0.0f;
  }

  float ranged_float(const Json& object, const char* name, const std::string& field, const MapRange& range) {
    const Json* v = member(object, name, field);
    return v ? ranged_float(*v, join(field, name), range) : 0.0f;
  }

  // Meant for ranges of kind Whole with limits that fit in 32 bits; the cast is then exact. With
  // another kind it would silently drop the fraction.
  std::int32_t ranged_int(const Json& object, const char* name, const std::string& field, const MapRange& range) {
    return static_cast<std::int32_t>(ranged(object, name, field, range));
  }

  // An absent field gives 0 without an error and without a range check; a present one must lie
  // within `range`.
  float optional_ranged(const Json& object, const char* name, const std::string& field, const MapRange& range) {
    const Json* v = optional_member(object, name);
    return v ? ranged_float(*v, join(field, name), range) : 0.0f;
  }

  // No range is applied here, so a caller with limits has to check the result itself, as read_gate
  // does for start_x.
  float optional_number(const Json& object, const char* name, const std::string& field, float fallback) {
    const Json* v = optional_member(object, name);
    return v ? number(*v, join(field, name)) : fallback;
  }

  // Fails when a list of `field` holds more (or fewer) entries than `range` allows.
  void count(std::size_t n, const std::string& field, const MapRange& range) {
    if (ok() && !in_range(range, static_cast<double>(n))) fail(field, range_error(range, static_cast<double>(n)));
  }

  // Each coordinate is checked by itself and has its index in the path, so a bad z in a first
  // segment is reported at road[0].segments[0].start[2].
  engine::Vec3 vec3(const Json& object, const char* name, const std::string& field) {
    const Json* v = member(object, name, field);
    if (!v) return engine::Vec3(0.0f);
    const std::string at = join(field, name);
    if (!v->is_array() || v->size() != 3) {
      fail(at, "expected [x, y, z], got " + engine::dump_json(*v));
      return engine::Vec3(0.0f);
    }
    engine::Vec3 point(0.0f);
    for (int i = 0; i < 3; ++i)
      point[i] = ranged_float((*v)[static_cast<std::size_t>(i)], index(at, static_cast<std::size_t>(i)),
                              map_range::road_point);
    return point;
  }

  std::string string(const Json& object, const char* name, const std::string& field) {
    return ConfigReader::string(object, name, join(field, name));
  }

  // Fields of the root have an empty parent path and must not start with a dot: "" and "speed"
  // give "speed", while "podiums" and "gap" give "podiums.gap".
  static std::string join(const std::string& field, const std::string& name) {
    return field.empty() ? name : field + "." + name;
  }
  static std::string index(const std::string& field, std::size_t i) { return field + "[" + std::to_string(i) + "]"; }
};

MapSegment read_segment(Reader& r, const Json& value, const std::string& field) {
  MapSegment segment;
  if (const Json* s = r.object(value, field, {"start", "center", "end"})) {
    segment.start = r.vec3(*s, "start", field);
    segment.center = r.vec3(*s, "center", field);
    segment.end = r.vec3(*s, "end", field);
  }
  return segment;
}

// Needs at least one piece, and at least one segment in each piece.
std::vector<MapRoadPiece> read_road(Reader& r, const Json& root) {
  std::vector<MapRoadPiece> road;
  const Json* pieces = r.array(root, "road", "");
  if (pieces && pieces->empty()) r.fail("road", "needs at least one road piece");
  std::size_t total = 0;
  for (std::size_t i = 0; pieces && r.ok() && i < pieces->size(); ++i) {
    const std::string field = Reader::index("road", i);
    const Json* piece = r.object((*pieces)[i], field, {"segments"});
    const Json* segments = piece ? r.array(*piece, "segments", field) : nullptr;
    if (segments && segments->empty()) r.fail(field + ".segments", "needs at least one segment");
    // The limit applies to the whole road, so the running total is tested: pieces of 3 and 4
    // segments are checked as 3, then 7. The error names the piece that went over, before any of
    // its segments are read.
    if (segments) r.count(total += segments->size(), field + ".segments", map_range::segments);
    MapRoadPiece out;
    for (std::size_t j = 0; segments && r.ok() && j < segments->size(); ++j)
      out.segments.push_back(read_segment(r, (*segments)[j], Reader::index(field + ".segments", j)));
    road.push_back(std::move(out));
  }
  return road;
}

// Both ends of the track are allowed. The ok() test matters because `length` is 0 after a failure
// in the road, which would make good positions look wrong.
float read_at(Reader& r, const Json& object, const std::string& field, float length) {
  const float at = r.number(object, "at", field);
  if (r.ok() && (at < 0.0f || at > length))
    r.fail(field + ".at", "lies off the track, which is " + short_number_text(length) + " long");
  return at;
}

MapGate read_gate(Reader& r, const Json& value, const std::string& field) {
  MapGate gate;
  const Json* g = r.object(value, field, {"type", "magnification", "slide"});
  if (!g) return gate;
  const std::string type = r.string(*g, "type", field);
  for (std::size_t i = 0; i < k_gate_types.size(); ++i)
    if (type == k_gate_types[i]) gate.type = static_cast<PortalIncreaseType>(i);
  // An unknown name matches no entry above and leaves gate.type at its default, so comparing the
  // text with that type's own name exposes it. No separate flag for a match is needed.
  if (r.ok() && type != k_gate_types[static_cast<std::size_t>(gate.type)])
    r.fail(field + ".type", "unknown gate type \"" + type + "\"; expected Increase, Reduce, Multiply or Division");
  // A value below these would shrink the count at the cap yet do nothing below it, so the label
  // would part from the swarm; dividing by 0 has no meaning.
  const bool scales = gate.type == PortalIncreaseType::Multiply || gate.type == PortalIncreaseType::Division;
  gate.magnification =
      r.ranged_int(*g, "magnification", field, scales ? map_range::scale_magnification : map_range::add_magnification);
  // `slide` may be left out, and the gate then gets no slide data. When it is present, full_offset
  // and time are required, while start_x falls back to 0.
  if (r.ok() && g->contains("slide")) {
    const std::string at = field + ".slide";
    if (const Json* s = r.object(*g->find("slide"), at, {"full_offset", "time", "start_x"})) {
      MapSlide slide;
      slide.full_offset = r.ranged_float(*s, "full_offset", at, map_range::slide_offset);
      slide.time = r.ranged_float(*s, "time", at, map_range::slide_time);
      slide.start_x = r.optional_number(*s, "start_x", at, 0.0f);
      // Compared here because the limit is another field of the same slide: with full_offset 2, a
      // start_x of -2 is accepted and 2.5 is refused.
      if (r.ok() && std::abs(slide.start_x) > slide.full_offset)
        r.fail(at + ".start_x", "lies outside -full_offset .. +full_offset");
      gate.slide = slide;
    }
  }
  return gate;
}

// Reads the fields that track and podium enemies share. Callers check the member list first, since
// a track enemy may also have `at` and `offset`. Fields of EnemyDef not read here keep their
// defaults.
EnemyDef read_enemy_def(Reader& r, const Json& e, const std::string& field) {
  EnemyDef def;
  const std::string kind = r.string(e, "kind", field);
  if (const std::optional<EnemyKind> known = enemy_kind_from_name(kind)) {
    def.kind = *known;
  } else if (r.ok()) {
    // Reached only while no error is recorded, so a `kind` that could not be read isn't also
    // called unknown.
    r.fail(field + ".kind", "unknown enemy kind \"" + kind + "\"; expected EnemySoldier, EnemySergeant or EnemyLieutenants");
  }
  def.hp = r.ranged_int(e, "hp", field, map_range::enemy_hp);
  def.default_coin = r.ranged_int(e, "default_coin", field, map_range::enemy_coin);
  def.increase_zoom = r.ranged_int(e, "increase_zoom", field, map_range::enemy_zoom);
  return def;
}

MapEnemy read_track_enemy(Reader& r, const Json& value, const std::string& field, float length) {
  MapEnemy enemy;
  if (const Json* e = r.object(value, field, {"at", "offset", "kind", "hp", "default_coin", "increase_zoom"})) {
    enemy.at = read_at(r, *e, field, length);
    enemy.offset = r.optional_ranged(*e, "offset", field, map_range::enemy_offset);
    enemy.def = read_enemy_def(r, *e, field);
  }
  return enemy;
}

void read_podiums(Reader& r, const Json& root, MapFile& map) {
  const Json* value = r.member(root, "podiums", "");
  const Json* p = value ? r.object(*value, "podiums", {"gap", "spacing", "fireworks", "row"}) : nullptr;
  if (!p) return;
  map.podium_gap = r.ranged_float(*p, "gap", "podiums", map_range::podium_gap);
  map.podium_spacing = r.ranged_float(*p, "spacing", "podiums", map_range::podium_spacing);
  map.fireworks = r.ranged_int(*p, "fireworks", "podiums", map_range::fireworks);
  const Json* row = r.array(*p, "row", "podiums");
  // The row has a fixed length: a shorter or longer one is an error, and the loop below then
  // doesn't run.
  if (row && row->size() != k_map_podium_count)
    r.fail("podiums.row", "expected " + std::to_string(k_map_podium_count) + " podiums, got " +
                              std::to_string(row->size()));
  for (std::size_t i = 0; row && r.ok() && i < row->size(); ++i) {
    const std::string field = Reader::index("podiums.row", i);
    MapPodium podium;
    if (const Json* one = r.object((*row)[i], field, {"magnification", "enemies"})) {
      podium.magnification = r.ranged_float(*one, "magnification", field, map_range::podium_magnification);
      const Json* enemies = r.array(*one, "enemies", field);
      // The number of enemies is checked before any is read, so a list that is too long costs no
      // parsing.
      if (enemies) r.count(enemies->size(), field + ".enemies", map_range::podium_enemies);
      for (std::size_t j = 0; enemies && r.ok() && j < enemies->size(); ++j)
        if (const std::string at = Reader::index(field + ".enemies", j);
            const Json* e = r.object((*enemies)[j], at, {"kind", "hp", "default_coin", "increase_zoom"}))
          podium.enemies.push_back(read_enemy_def(r, *e, at));
    }
    map.podiums.push_back(std::move(podium));
  }
}

// Rows may be listed in any order; the nearest two are found in sorted order.
void check_row_gaps(Reader& r, const MapFile& map) {
  // Indexes are sorted instead of the rows, so the map keeps the file's order and errors can name
  // a row by its place in the file.
  std::vector<std::size_t> order(map.gate_rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return map.gate_rows[a].at < map.gate_rows[b].at; });
  // Once sorted, the smallest gap lies between neighbours, so comparing adjacent rows is enough.
  // Rows at 30, 10 and 14 sort as indexes 1, 2, 0 and give gaps of 4 and 16.
  for (std::size_t k = 1; r.ok() && k < order.size(); ++k) {
    const std::size_t near = order[k - 1], far = order[k];
    const float gap = map.gate_rows[far].at - map.gate_rows[near].at;
    if (!in_range(map_range::gate_row_gap, gap))
      r.fail(Reader::index("gate_rows", std::max(near, far)) + ".at",
             "lies " + short_number_text(gap) + " from gate_rows[" + std::to_string(std::min(near, far)) +
                 "]; rows need " + short_number_text(map_range::gate_row_gap.min) + " between them");
  }
}

// A position equal to the check point is refused as well. Needs `check_at` to be read already, so
// it can't move ahead of the check_point section.
void check_before_check_point(Reader& r, const MapFile& map) {
  for (std::size_t i = 0; r.ok() && i < map.gate_rows.size(); ++i)
    if (map.gate_rows[i].at >= map.check_at)
      r.fail(Reader::index("gate_rows", i) + ".at",
             "lies at or beyond the check point (" + short_number_text(map.check_at) +
                 "), where the swarm leaves the track");
  for (std::size_t i = 0; r.ok() && i < map.enemies.size(); ++i)
    if (map.enemies[i].at >= map.check_at)
      r.fail(Reader::index("enemies", i) + ".at",
             "lies at or beyond the check point (" + short_number_text(map.check_at) +
                 "), where the swarm leaves the track");
}

}  // namespace

// Samples each segment at k / k_points_per_segment with k from 1, so its end point is included and
// its start is not. Where one segment starts at the end of the last, the joint appears once
// instead of twice.
TrackLine track_line_of(const std::vector<MapRoadPiece>& road) {
  std::vector<engine::Vec3> points;
  for (const MapRoadPiece& piece : road)
    for (const MapSegment& s : piece.segments)
      for (int k = 1; k <= PathDefind::k_points_per_segment; ++k)
        points.push_back(PathDefind::GetBezierPoint(
            static_cast<float>(k) / static_cast<float>(PathDefind::k_points_per_segment), s.start, s.center, s.end));
  return TrackLine(std::move(points));
}

engine::Result<MapFile> parse_map_file(std::string_view text, const std::string& file_name) {
  engine::Result<Json> parsed = engine::parse_json(text);
  if (!parsed) return engine::Error{file_name + ": not valid JSON: " + parsed.error()};
  Reader r(file_name);
  MapFile map;
  const Json* root =
      r.object(*parsed, "",
               {"speed", "road", "gate_rows", "enemies", "check_point", "podiums", "destination"});
  if (!root) return engine::Error{r.error()};

  map.speed = r.ranged_float(*root, "speed", "", map_range::speed);
  map.road = read_road(r, *root);
  // The length is computed only for a road that was read without error; otherwise 0 stands in, and
  // read_at ignores it because ok() is false.
  const float length = r.ok() ? track_line_of(map.road).length() : 0.0f;
  if (r.ok() && !in_range(map_range::track_length, length))
    r.fail("road", "makes a track " + short_number_text(length) + " long; at most " +
                       short_number_text(map_range::track_length.max));

  const Json* rows = r.array(*root, "gate_rows", "");
  if (rows) r.count(rows->size(), "gate_rows", map_range::gate_rows);
  for (std::size_t i = 0; rows && r.ok() && i < rows->size(); ++i) {
    const std::string field = Reader::index("gate_rows", i);
    MapGateRow out;
    if (const Json* row = r.object((*rows)[i], field, {"at", "gates"})) {
      out.at = read_at(r, *row, field, length);
      const Json* gates = r.array(*row, "gates", field);
      // An empty list of gates is refused along with one longer than a pair.
      if (gates && (gates->empty() || gates->size() > k_max_gates_in_row))
        r.fail(field + ".gates", "expected one gate or a pair, got " + std::to_string(gates->size()));
      for (std::size_t j = 0; gates && r.ok() && j < gates->size(); ++j)
        out.gates.push_back(read_gate(r, (*gates)[j], Reader::index(field + ".gates", j)));
    }
    map.gate_rows.push_back(std::move(out));
  }
  // Runs after the loop because the gaps depend on all rows together.
  if (r.ok()) check_row_gaps(r, map);

  const Json* enemies = r.array(*root, "enemies", "");
  if (enemies) r.count(enemies->size(), "enemies", map_range::enemies);
  for (std::size_t i = 0; enemies && r.ok() && i < enemies->size(); ++i)
    map.enemies.push_back(read_track_enemy(r, (*enemies)[i], Reader::index("enemies", i), length));

  // object() returns the same value it was given, so here it only tests the member list and
  // `check` stays usable.
  if (const Json* check = r.member(*root, "check_point", ""); check && r.object(*check, "check_point", {"at"})) {
    map.check_at = read_at(r, *check, "check_point", length);
    // Being on the track isn't enough: the check point has a range of its own, tested after
    // read_at has compared it with the length.
    if (r.ok() && !in_range(map_range::check_at, map.check_at))
      r.fail("check_point.at", range_error(map_range::check_at, map.check_at));
  }
  if (r.ok()) check_before_check_point(r, map);

  read_podiums(r, *root, map);

  if (const Json* dest = r.member(*root, "destination", "");
      dest && r.object(*dest, "destination", {"after_last_podium"}))
    map.destination_after_last_podium =
        r.ranged_float(*dest, "after_last_podium", "destination", map_range::after_last_podium);

  // Sections may have been filled with zeros or left short after a failure, so the map must not be
  // returned before this test.
  if (!r.ok()) return engine::Error{r.error()};
  return map;
}

// A read error is passed on as it came; the path is handed to the parser so that its errors can
// name the file.
engine::Result<MapFile> load_map_file(const std::filesystem::path& file) {
  engine::Result<std::string> text = engine::read_text_file(file);
  if (!text) return engine::Error{text.error()};
  return parse_map_file(*text, file.string());
}

}  // namespace ZandrelSkyvane

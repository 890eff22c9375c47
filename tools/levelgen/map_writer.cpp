/*
 * Builds a map's JSON text by joining strings, from small helpers up to map_json. Numbers and
 * names are formatted first, then wrapped in keys and braces, then laid out in a fixed order of
 * sections from speed to destination. Nothing is validated here and no state is kept, so equal
 * maps give equal text.
 */
#include "map_writer.hpp"

#include <array>
#include <cstdio>
#include <string_view>

#include "game/track/enemy_def.hpp"

namespace levelgen {
namespace {

using namespace ZandrelSkyvane;

// Indexed by the numeric value of PortalIncreaseType, so the order must follow that enum.
constexpr std::array<const char*, 4> k_gate_types = {"Increase", "Reduce", "Multiply", "Division"};

// Rounds to one decimal and keeps a trailing zero: 25 gives 25.0, and a float 22.4, held as about
// 22.3999996, gives 22.4.
std::string num(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
  return text;
}

std::string point(engine::Vec3 p) { return "[" + num(p.x) + ", " + num(p.y) + ", " + num(p.z) + "]"; }

std::string gate(const MapGate& g) {
  std::string s = std::string("{\"type\": \"") + k_gate_types[static_cast<std::size_t>(g.type)] +
                  "\", \"magnification\": " + std::to_string(g.magnification);
  if (g.slide) {
    s += ", \"slide\": {\"full_offset\": " + num(g.slide->full_offset) + ", \"time\": " + num(g.slide->time);
    // A start of zero is left out, so such a slide has just its offset and time.
    if (g.slide->start_x != 0.0f) s += ", \"start_x\": " + num(g.slide->start_x);
    s += "}";
  }
  return s + "}";
}

std::string enemy_fields(const EnemyDef& def) {
  return "\"kind\": \"" + std::string(enemy_kind_name(def.kind)) + "\", \"hp\": " + std::to_string(def.hp) +
         ", \"default_coin\": " + std::to_string(def.default_coin) +
         ", \"increase_zoom\": " + std::to_string(def.increase_zoom);
}

// Puts a comma after each item but the last, as JSON allows no trailing one. An empty vector gives
// an empty string, which still leaves a valid empty array between the caller's brackets.
template <class T, class F>
std::string lines(const std::vector<T>& items, std::string_view indent, F line) {
  std::string s;
  for (std::size_t i = 0; i < items.size(); ++i)
    s += std::string(indent) + line(items[i]) + (i + 1 < items.size() ? ",\n" : "\n");
  return s;
}

}  // namespace

std::string map_json(const MapFile& map) {
  std::string s = "{\n  \"speed\": " + num(map.speed) + ",\n  \"road\": [\n";
  s += lines(map.road, "    ", [](const MapRoadPiece& piece) {
    return "{\"segments\": [\n" + lines(piece.segments, "      ", [](const MapSegment& seg) {
             return "{\"start\": " + point(seg.start) + ", \"center\": " + point(seg.center) + ", \"end\": " +
                    point(seg.end) + "}";
           }) + "    ]}";
  });
  s += "  ],\n  \"gate_rows\": [\n";
  s += lines(map.gate_rows, "    ", [](const MapGateRow& row) {
    std::string gates;
    for (std::size_t i = 0; i < row.gates.size(); ++i) gates += (i ? ", " : "") + gate(row.gates[i]);
    return "{\"at\": " + num(row.at) + ", \"gates\": [" + gates + "]}";
  });
  s += "  ],\n  \"enemies\": [\n";
  s += lines(map.enemies, "    ", [](const MapEnemy& e) {
    return "{\"at\": " + num(e.at) + ", \"offset\": " + num(e.offset) + ", " + enemy_fields(e.def) + "}";
  });
  s += "  ],\n  \"check_point\": {\"at\": " + num(map.check_at) + "},\n";
  s += "  \"podiums\": {\"gap\": " + num(map.podium_gap) + ", \"spacing\": " + num(map.podium_spacing) +
       ", \"fireworks\": " + std::to_string(map.fireworks) + ", \"row\": [\n";
  s += lines(map.podiums, "    ", [](const MapPodium& p) {
    std::string enemies;
    // The inner parentheses build a std::string first; two plain character pointers could not be
    // added.
    for (std::size_t i = 0; i < p.enemies.size(); ++i) enemies += (i ? ", " : "") + ("{" + enemy_fields(p.enemies[i]) + "}");
    return "{\"magnification\": " + num(p.magnification) + ", \"enemies\": [" + enemies + "]}";
  });
  s += "  ]},\n  \"destination\": {\"after_last_podium\": " + num(map.destination_after_last_podium) + "}\n}\n";
  return s;
}

}  // namespace levelgen

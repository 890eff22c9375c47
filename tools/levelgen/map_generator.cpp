#include "map_generator.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/saturate.hpp"
#include "game/swarm/gate_count.hpp"
#include "level_curve.hpp"
#include "random.hpp"

namespace levelgen {
namespace {

using namespace ZandrelSkyvane;

// Road: each segment's control point lies on the previous one's end tangent, so the track
// bends without corners; headings stay within +-k_max_heading of straight ahead, so it never
// folds back over itself.
constexpr float k_half_segment = 11.0f;
constexpr float k_max_heading = 36.0f;
constexpr float k_max_turn = 24.0f;
constexpr float k_first_thing = 18.0f;
constexpr float k_check_before_end = 5.0f;
constexpr float k_last_thing_before_check = 8.0f;
constexpr float k_podium_gap = 5.0f;
constexpr float k_podium_spacing = 5.0f;
constexpr std::int32_t k_fireworks = 2;
constexpr float k_destination_after = 8.0f;
// Podium enemies needed grow by this from one podium to the next: a swarm twice as big lands
// about three podiums further, so a miss or a catch moves the multiplier, not the outcome.
constexpr double k_podium_growth = 1.22;
constexpr int k_fewest_landing = 3;
constexpr int k_most_landing = 12;
constexpr double k_podium_share_of_coins = 0.8;
constexpr double k_worst_start_share = 0.8;
constexpr std::int32_t k_sergeant_hp = 12;
constexpr std::int32_t k_lieutenant_hp = 40;

float round1(float v) { return std::round(v * 10.0f) / 10.0f; }
engine::Vec3 round1(engine::Vec3 v) { return {round1(v.x), round1(v.y), round1(v.z)}; }

engine::Vec3 heading_dir(float degrees) {
  const float r = degrees * 3.14159265f / 180.0f;
  return {std::sin(r), 0.0f, std::cos(r)};
}

std::vector<MapRoadPiece> make_road(Random& rng, float length) {
  std::vector<MapSegment> segments;
  float heading = 0.0f;
  float target = 0.0f;
  engine::Vec3 end{0.0f};
  float covered = 0.0f;
  auto add = [&](float turn) {
    MapSegment s;
    s.start = end;
    s.center = round1(end + heading_dir(heading) * k_half_segment);
    heading += turn;
    s.end = round1(s.center + heading_dir(heading) * k_half_segment);
    end = s.end;
    covered += 2.0f * k_half_segment;
    segments.push_back(s);
  };
  add(0.0f);
  while (covered < length - 2.0f * k_half_segment) {
    if (heading == target) {
      // Swing to the other side more often than further out on the same one.
      const float side = heading > 0.0f ? (rng.chance(0.75) ? -1.0f : 1.0f) : (rng.chance(0.75) ? 1.0f : -1.0f);
      target = rng.chance(0.2) ? 0.0f : side * static_cast<float>(rng.integer(1, 3)) * (k_max_heading / 3.0f);
    }
    add(std::clamp(target - heading, -k_max_turn, k_max_turn));
  }
  add(0.0f);
  std::vector<MapRoadPiece> road;
  for (std::size_t i = 0; i < segments.size(); i += 2) {
    MapRoadPiece piece;
    piece.segments.assign(segments.begin() + static_cast<std::ptrdiff_t>(i),
                          segments.begin() + static_cast<std::ptrdiff_t>(std::min(i + 2, segments.size())));
    road.push_back(std::move(piece));
  }
  return road;
}

// Round numbers read at a glance: 37 stays, 143 becomes 145, 1234 becomes 1230.
std::int32_t nice(double v) {
  const double step = v >= 200.0 ? 10.0 : v >= 50.0 ? 5.0 : 1.0;
  return std::max<std::int32_t>(1, engine::saturate_int32(std::round(v / step) * step));
}

MapGate gate(PortalIncreaseType type, std::int32_t magnification) { return {type, magnification, std::nullopt}; }

std::int64_t after(const MapGate& g, std::int64_t n) {
  const SwarmCount result = count_after_gate(g.type, g.magnification, {engine::saturate_int32(n), 0, false}, 0);
  return result.lost ? -1 : result.count;
}

// The gate the bot will take first, then its partner. `want` is how many arrows the swarm
// should have after the row; `worst` is what it may have instead, after missing sliding gates:
// no gate takes more than half of that.
std::array<MapGate, 2> choice(Random& rng, double n, double worst, double want) {
  const double ratio = want / n;
  // A loss too big for the worst case is asked as a share instead: a division never takes the last arrow.
  auto reduce = [&](double v) {
    if (v <= 0.5 * worst) return gate(PortalIncreaseType::Reduce, nice(v));
    return gate(PortalIncreaseType::Division, v >= 0.4 * n ? 2 : 3);
  };
  if (ratio >= 1.8) {
    const std::int32_t m = ratio >= 2.7 && rng.chance(0.5) ? 3 : 2;
    const MapGate partner = rng.chance(0.6) ? gate(PortalIncreaseType::Increase, nice(n * rng.between(0.3, 0.8) * (m - 1)))
                                            : reduce(n * rng.between(0.1, 0.3));
    return {gate(PortalIncreaseType::Multiply, m), partner};
  }
  if (ratio >= 1.05) {
    const std::int32_t a = nice(n * (ratio - 1.0));
    MapGate partner = reduce(n * rng.between(0.1, 0.3));
    if (a > n * 1.2 && rng.chance(0.6)) partner = gate(PortalIncreaseType::Multiply, 2);  // tempting, but less
    else if (rng.chance(0.3)) partner = gate(PortalIncreaseType::Division, 2);
    else if (rng.chance(0.15)) partner = gate(PortalIncreaseType::Increase, nice(a * rng.between(0.3, 0.6)));
    return {gate(PortalIncreaseType::Increase, a), partner};
  }
  // Too many already: the lesser of two losses.
  const MapGate best = reduce(n * rng.between(0.05, 0.2));
  MapGate partner = rng.chance(0.5) ? gate(PortalIncreaseType::Division, 2) : reduce(n * rng.between(0.3, 0.45));
  if (partner.type == best.type && partner.magnification == best.magnification)
    partner = gate(PortalIncreaseType::Division, best.type == PortalIncreaseType::Division ? best.magnification - 1 : 2);
  return {best, partner};
}

MapSlide slide(Random& rng, bool pair, double d) {
  MapSlide s;
  s.full_offset = round1(pair ? static_cast<float>(rng.between(1.6, 2.1)) : static_cast<float>(rng.between(1.8, 2.4)));
  s.time = round1(static_cast<float>(rng.between(2.4 - 0.8 * d, 2.8 - 0.8 * d)));
  const int start = rng.integer(-1, 1);
  s.start_x = static_cast<float>(start) * s.full_offset;
  return s;
}

EnemyKind kind_for(std::int32_t hp) {
  if (hp >= k_lieutenant_hp) return EnemyKind::Lieutenants;
  if (hp >= k_sergeant_hp) return EnemyKind::Sergeant;
  return EnemyKind::Soldier;
}

EnemyDef enemy(std::int32_t hp) {
  EnemyDef def;
  def.kind = kind_for(hp);
  def.hp = hp;
  return def;
}

// `value` is what the enemy should pay at the coin level a player has by then; the coin upgrade
// carries up to half of it, so buying it is worth something and never all.
void set_coins(EnemyDef& def, double value, double coin_level) {
  const double levels = std::max(coin_level - 1.0, 1.0);
  def.increase_zoom = std::max<std::int32_t>(1, engine::saturate_int32(std::round(std::min(0.1 * value, 0.5 * value / levels))));
  def.default_coin =
      std::max<std::int32_t>(1, engine::saturate_int32(std::round(value - def.increase_zoom * (coin_level - 1.0))));
}

void make_podiums(Random& rng, const LevelTargets& t, double arrows, std::int32_t track_enemies, MapFile& map) {
  map.podium_gap = k_podium_gap;
  map.podium_spacing = k_podium_spacing;
  map.fireworks = k_fireworks;
  map.destination_after_last_podium = k_destination_after;
  const int landing = rng.integer(k_fewest_landing, k_most_landing);
  const double growth = t.finishable ? 1.04 : k_podium_growth;
  // Enemies needed on podium i: first * growth^i, the sum of the first landing + 0.5 of them
  // equal to the arrows; a finishable row sums to well below them instead.
  const double first = t.finishable ? arrows * rng.between(0.5, 0.7) * (growth - 1.0) / (std::pow(growth, 21.0) - 1.0)
                                    : arrows * (growth - 1.0) / (std::pow(growth, landing + 0.5) - 1.0);
  double beaten = 0.0;
  for (int i = 0; i < static_cast<int>(k_map_podium_count); ++i) {
    MapPodium podium;
    podium.magnification = round1(1.0f + 0.2f * static_cast<float>(i));
    const int count = rng.integer(1, t.podium_enemies);
    const double hp = first * std::pow(growth, i);
    for (int e = 0; e < count; ++e)
      podium.enemies.push_back(enemy(std::max<std::int32_t>(1, engine::saturate_int32(std::round(hp / count)))));
    if (t.finishable || i < landing) beaten += count;
    if (!t.finishable && i == landing) beaten += 0.5 * count;
    map.podiums.push_back(std::move(podium));
  }
  const double multiplier = t.finishable ? 5.0 : 1.0 + 0.2 * landing;
  const double podium_share = track_enemies > 0 ? k_podium_share_of_coins : 1.0;
  const double value = t.coins * podium_share / (multiplier * beaten);
  for (MapPodium& podium : map.podiums)
    for (EnemyDef& def : podium.enemies) set_coins(def, value, t.coin_level);
  const double track_value = track_enemies > 0 ? t.coins * (1.0 - podium_share) / track_enemies : 0.0;
  for (MapEnemy& e : map.enemies) set_coins(e.def, track_value, t.coin_level);
}

}  // namespace

MapFile generate_map(std::int32_t n, std::uint64_t seed) {
  const LevelTargets t = level_targets(n);
  const double d = std::clamp((n - 5) / 44.0, 0.0, 1.0);
  Random rng(seed * 1000003ull + static_cast<std::uint64_t>(n));
  MapFile map;
  map.speed = round1(t.speed);
  map.road = make_road(rng, t.length + static_cast<float>(rng.between(-15.0, 15.0)));
  const float length = track_line_of(map.road).length();
  map.check_at = std::floor(length - k_check_before_end);

  double arrows = std::round(t.start_arrows);
  // Had every sliding gate been missed, by a player who bought fewer arrow levels than the curve expects.
  double worst = std::max(1.0, std::floor(arrows * k_worst_start_share));
  const double start = arrows;
  std::vector<float> places;
  for (float at = k_first_thing; at <= map.check_at - k_last_thing_before_check;
       at += t.spacing + static_cast<float>(rng.between(-3.0, 3.0)))
    places.push_back(std::round(at));
  bool last_was_enemy = true;  // the first thing is a gate
  for (std::size_t i = 0; i < places.size(); ++i) {
    const float at = places[i];
    if (!last_was_enemy && i + 1 < places.size() && worst >= 3.0 && rng.chance(t.enemy_chance)) {
      const double share = arrows * t.enemy_share * rng.between(0.6, 1.0);
      const auto hp = std::max<std::int32_t>(1, engine::saturate_int32(std::round(std::min(share, 0.6 * worst))));
      MapEnemy e;
      e.at = at;
      e.offset = round1(static_cast<float>(rng.between(-1.2, 1.2)));
      e.def = enemy(hp);
      map.enemies.push_back(e);
      arrows -= hp;
      worst -= hp;
      last_was_enemy = true;
      continue;
    }
    last_was_enemy = false;
    const double next = i + 1 < places.size() ? static_cast<double>(places[i + 1]) / map.check_at : 1.0;
    // Most of the growth early, as the hand-made maps have it: big numbers soon, then trade-offs.
    const double want = start + (t.check_arrows - start) * std::pow(std::min(1.0, next + 0.05), 0.8);
    std::array<MapGate, 2> gates = choice(rng, arrows, worst, want);
    MapGateRow row;
    row.at = at;
    // A lone gate is a prize to catch: a wide swarm could not slip past a lone loss.
    const bool gains = gates[0].type == PortalIncreaseType::Increase || gates[0].type == PortalIncreaseType::Multiply;
    const bool lone = gains && rng.chance(0.2);
    const bool slides = rng.chance(t.slide_chance);
    const auto a = static_cast<std::int64_t>(arrows);
    arrows = static_cast<double>(lone ? after(gates[0], a) : std::max(after(gates[0], a), after(gates[1], a)));
    const auto w = static_cast<std::int64_t>(worst);
    worst = static_cast<double>(slides ? (lone ? w : std::min(after(gates[0], w), after(gates[1], w)))
                                       : lone ? after(gates[0], w) : std::max(after(gates[0], w), after(gates[1], w)));
    if (lone) {
      row.gates = {gates[0]};
    } else {
      row.gates = rng.chance(0.5) ? std::vector<MapGate>{gates[0], gates[1]} : std::vector<MapGate>{gates[1], gates[0]};
    }
    if (slides) {
      const MapSlide s = slide(rng, !lone, d);
      for (MapGate& g : row.gates) g.slide = s;
    }
    map.gate_rows.push_back(std::move(row));
  }
  make_podiums(rng, t, std::max(arrows, 1.0), static_cast<std::int32_t>(map.enemies.size()), map);
  return map;
}

}  // namespace levelgen

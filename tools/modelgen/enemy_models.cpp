#include <string>
#include <vector>

#include "catalogue.hpp"
#include "mesh_builder.hpp"
#include "palette.hpp"

namespace modelgen {
namespace {

namespace p = palette;

const Vec3 k_up{0.0f, 1.0f, 0.0f};

// A unit ball's profile from its bottom, (along, radius).
const std::vector<Vec2> k_round_ball{{0.0f, 0.0f}, {0.3f, 0.71f}, {1.0f, 1.0f}, {1.7f, 0.71f}, {2.0f, 0.0f}};
const std::vector<Vec2> k_coarse_ball{{0.0f, 0.0f}, {0.5f, 0.87f}, {1.5f, 0.87f}, {2.0f, 0.0f}};
const std::vector<Vec2> k_eye_ball{{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}};

// How finely a figure is turned. Its far stand-in is drawn where the figure stands about 85
// pixels tall or less: a limb is then a few pixels across and an eye one or two, and the coarser
// turning shows the same.
struct Detail {
  int sides;  // body, head and hat
  int limb_sides;
  const std::vector<Vec2>* head;
  int eye_sides;
  const std::vector<Vec2>* eye;
  const char* suffix;  // of the model's name
};
const Detail k_full{8, 6, &k_round_ball, 8, &k_round_ball, ""};
const Detail k_far{8, 4, &k_round_ball, 4, &k_eye_ball, "_far"};
// The far stand-in's own, where the figure stands about 20 pixels tall or less (a podium's
// enemies seen from a run's first gates): square turning, and no eyes, which would be less than
// a pixel.
const Detail k_tiny{4, 3, &k_coarse_ball, 0, &k_eye_ball, "_tiny"};
// Where the enemy builder puts stuck arrows on a man-sized enemy: the front of the body.
const std::vector<Vec3> k_arrow_locations{
    {0.0f, 1.45f, -0.35f}, {-0.3f, 1.1f, -0.35f}, {0.3f, 1.1f, -0.35f}, {0.0f, 0.75f, -0.35f}};
constexpr const char* k_arrow_location_prefix = "ArrowLocation (";

enum class Hat { Helmet, Beret, Cap };

struct Figure {
  const char* name;
  float scale;
  Vec4 body;
  Vec4 trim;
  Vec4 legs;
  Hat hat;
};

void ball(MeshBuilder& b, Vec3 at, float radius, Vec4 colour, const std::vector<Vec2>& profile, int sides,
          Vec3 squash = Vec3(1.0f)) {
  b.set_placement(placed_at(at, Vec3(0.0f), squash));
  std::vector<Ring> rings;
  for (const Vec2 p : profile) rings.push_back({p.x * radius, p.y * radius, colour});
  b.lathe({0.0f, -radius, 0.0f}, k_up, rings, sides);
}

void hat(MeshBuilder& b, Hat kind, Vec4 colour, Vec4 trim, const Detail& d) {
  switch (kind) {
    case Hat::Helmet:
      b.set_placement(Mat4(1.0f));
      b.lathe({0.0f, 1.8f, 0.0f}, k_up,
              {{0.0f, 0.33f, trim}, {0.04f, 0.31f, colour}, {0.16f, 0.24f, colour}, {0.26f, 0.0f, colour}}, d.sides);
      break;
    case Hat::Beret:
      ball(b, {0.05f, 1.98f, 0.02f}, 0.26f, colour, *d.head, d.sides, {1.05f, 0.35f, 1.05f});
      break;
    case Hat::Cap:
      b.set_placement(Mat4(1.0f));
      b.lathe({0.0f, 1.86f, 0.0f}, k_up,
              {{0.0f, 0.27f, trim}, {0.06f, 0.27f, colour}, {0.18f, 0.31f, colour}, {0.2f, 0.0f, colour}}, d.sides);
      b.set_colour(p::black);
      b.box({-0.2f, 1.86f, -0.42f}, {0.2f, 1.9f, -0.18f});
      b.set_colour(trim);
      b.box({-0.46f, 1.46f, -0.14f}, {-0.3f, 1.52f, 0.14f});
      b.box({0.3f, 1.46f, -0.14f}, {0.46f, 1.52f, 0.14f});
      break;
  }
}

// A chunky toy figure: capsule body with a belt, ball head, stubby limbs, the kind's hat.
engine::ModelData figure(const Figure& f, const Detail& d) {
  MeshBuilder b;
  for (const float side : {-1.0f, 1.0f}) {
    b.lathe({0.17f * side, 0.0f, 0.0f}, k_up, {{0.0f, 0.12f, p::black}, {0.1f, 0.11f, f.legs}, {0.5f, 0.11f, f.legs}},
            d.limb_sides);
    b.set_placement(placed_at({0.4f * side, 1.35f, 0.0f}, {0.0f, 0.0f, 12.0f * side}));
    b.lathe({0.0f, -0.55f, 0.0f}, k_up, {{0.0f, 0.0f, p::skin}, {0.05f, 0.1f, f.body}, {0.55f, 0.1f, f.body}, {0.62f, 0.0f, f.body}}, d.limb_sides);
    b.set_placement(Mat4(1.0f));
  }
  // Turned half a side, so that a face and not an edge looks ahead.
  b.lathe({0.0f, 0.4f, 0.0f}, k_up,
          {{0.0f, 0.0f, f.body}, {0.08f, 0.32f, f.body}, {0.22f, 0.42f, f.trim}, {0.32f, 0.42f, f.body},
           {0.95f, 0.42f, f.body}, {1.08f, 0.3f, f.body}, {1.14f, 0.0f, f.body}},
          d.sides, 180.0f / static_cast<float>(d.sides));
  ball(b, {0.0f, 1.78f, 0.0f}, 0.28f, p::skin, *d.head, d.sides);
  ball(b, {-0.1f, 1.82f, -0.25f}, 0.045f, p::black, *d.eye, d.eye_sides);
  ball(b, {0.1f, 1.82f, -0.25f}, 0.045f, p::black, *d.eye, d.eye_sides);
  hat(b, f.hat, f.body * Vec4(0.7f, 0.7f, 0.7f, 1.0f), f.trim, d);

  engine::ModelData data{b.build(std::string(f.name) + d.suffix), {}};
  for (engine::Vertex& v : data.mesh.vertices) v.position *= f.scale;
  for (std::size_t i = 0; i < k_arrow_locations.size(); ++i)
    data.points.push_back({k_arrow_location_prefix + std::to_string(i) + ")", k_arrow_locations[i] * f.scale});
  return data;
}

const Figure k_soldier{"enemy_soldier", 1.0f, p::red, p::yellow, p::navy, Hat::Helmet};
const Figure k_sergeant{"enemy_sergeant", 1.15f, p::purple, p::light_green, p::charcoal, Hat::Beret};
const Figure k_lieutenant{"enemy_lieutenant", 1.3f, p::navy, p::gold, p::black, Hat::Cap};

template <const Figure& f, const Detail& d>
engine::ModelData at_detail() {
  return figure(f, d);
}

template <const Figure& f, const Detail& d>
ModelEntry entry() {
  return {std::string(f.name) + d.suffix, at_detail<f, d>};
}

}  // namespace

std::vector<ModelEntry> enemy_models() {
  return {entry<k_soldier, k_full>(), entry<k_sergeant, k_full>(), entry<k_lieutenant, k_full>(),
          entry<k_soldier, k_far>(),  entry<k_sergeant, k_far>(),  entry<k_lieutenant, k_far>(),
          entry<k_soldier, k_tiny>(), entry<k_sergeant, k_tiny>(), entry<k_lieutenant, k_tiny>()};
}

}  // namespace modelgen

// Swarm-detail stand-ins: a swarm draws thousands of arrows a few pixels long, so each skin
// keeps only its length, its colours and the one feature that names it, in at most 24
// triangles. Rods have three sides; flat parts are bare sheets, and marks only ever seen from
// above (ribs, legs, cuts, slots) face up alone.
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "arrow_parts.hpp"
#include "catalogue.hpp"
#include "palette.hpp"

namespace modelgen {
namespace {

namespace p = palette;

constexpr int k_rod_sides = 3;
// Three-sided rods turned to show a flat face straight up, toward the light and the camera.
constexpr float k_rod_turn = 30.0f;
constexpr float k_shaft_radius = 0.025f;
const Vec3 k_up{0.0f, 1.0f, 0.0f};

// A flat mark facing up at `centre`, `half` wide across x and `half_length` along z, turned
// `yaw` degrees about its centre.
void top_mark(MeshBuilder& b, Vec3 centre, float half, float half_length, float yaw, Vec4 colour) {
  b.set_colour(colour);
  b.set_placement(placed_at(centre, {0.0f, yaw, 0.0f}));
  b.quad({-half, 0.0f, -half_length}, {-half, 0.0f, half_length}, {half, 0.0f, half_length}, {half, 0.0f, -half_length},
         k_up);
  b.set_placement(Mat4(1.0f));
}

engine::ModelData classic(const char* name, Vec4 shaft_back, Vec4 shaft_front, Vec4 head,
                          const std::vector<Vec4>& feathers) {
  MeshBuilder b;
  std::vector<Ring> shaft{{0.0f, k_shaft_radius, shaft_back}};
  if (shaft_front != shaft_back) shaft.push_back({0.5f, k_shaft_radius, shaft_front});
  shaft.push_back({0.8f, k_shaft_radius, shaft_front});
  b.lathe({0.0f, 0.0f, k_tail}, k_along, shaft, k_rod_sides, k_rod_turn);
  cone(b, 0.3f, k_tip, 0.075f, head, k_rod_sides, k_rod_turn);
  fletching(b, feathers, 3, 0.24f, 0.09f, 0.0f);
  return finish(b, name);
}

engine::ModelData red() { return classic("arrow_red_swarm", p::red, p::red, p::dark_red, {p::red, p::white, p::red}); }

engine::ModelData green() {
  return classic("arrow_green_swarm", p::green, p::green, p::dark_green, {p::light_green, p::green, p::light_green});
}

engine::ModelData orange_blue() {
  return classic("arrow_orange_blue_swarm", p::orange, p::blue, p::blue, {p::orange, p::blue, p::orange});
}

engine::ModelData black() {
  MeshBuilder b;
  rod(b, k_tail, 0.3f, k_shaft_radius, p::black, k_rod_sides, k_rod_turn);
  fin(b, {{0.26f, 0.0f}, {0.32f, 0.1f}, {k_tip, 0.0f}, {0.32f, -0.1f}}, 0.0f, p::charcoal, 0.0f);
  fletching(b, {p::black, p::charcoal, p::black}, 3, 0.3f, 0.11f, 0.0f);
  return finish(b, "arrow_black_swarm");
}

engine::ModelData stick() {
  MeshBuilder b;
  b.lathe({0.0f, 0.0f, k_tail}, k_along,
          {{0.0f, 0.03f, p::wood}, {0.3f, 0.036f, p::dark_wood}, {0.8f, 0.034f, p::wood}, {1.0f, 0.0f, p::wood}},
          k_rod_sides, k_rod_turn);
  stick_leaf(b, 0.0f);
  return finish(b, "arrow_stick_swarm");
}

engine::ModelData elemental() {
  MeshBuilder b;
  rod(b, k_tail, 0.25f, k_shaft_radius, p::dark_purple, k_rod_sides, k_rod_turn);
  crystal_head(b);
  fletching(b, {p::orange, p::cyan, p::light_green}, 3, 0.26f, 0.12f, 0.0f);
  return finish(b, "arrow_elemental_swarm");
}

engine::ModelData spatula() {
  MeshBuilder b;
  rod(b, k_tail, 0.16f, 0.035f, p::red, k_rod_sides, k_rod_turn);
  fin(b, {{0.16f, -0.12f}, {0.16f, 0.12f}, {k_tip, 0.12f}, {k_tip, -0.12f}}, 0.0f, p::steel, 0.0f);
  for (const float x : {-0.06f, 0.0f, 0.06f}) top_mark(b, {x, 0.002f, 0.33f}, 0.012f, 0.11f, 0.0f, p::dark_steel);
  return finish(b, "arrow_spatula_swarm");
}

engine::ModelData centipede() {
  MeshBuilder b;
  b.set_placement(placed_at(Vec3(0.0f), Vec3(0.0f), {1.2f, 0.8f, 1.0f}));
  b.lathe({0.0f, 0.0f, k_tail}, k_along,
          {{0.0f, 0.0f, p::orange}, {0.1f, 0.065f, p::orange}, {0.7f, 0.075f, p::dark_red}, {0.86f, 0.0f, p::dark_red}},
          k_rod_sides, k_rod_turn);
  b.set_placement(Mat4(1.0f));
  for (int i = 0; i < 4; ++i)
    top_mark(b, {0.0f, -0.02f, -0.36f + 0.16f * static_cast<float>(i)}, 0.13f, 0.008f, 0.0f, p::yellow);
  b.set_colour(p::black);
  for (const float side : {-1.0f, 1.0f})
    b.triangle({0.01f * side, 0.05f, 0.33f}, {0.03f * side, 0.05f, 0.33f}, {0.08f * side, 0.09f, 0.478f}, k_up);
  return finish(b, "arrow_centipede_swarm");
}

// The star is five spikes, each a triangle running on across the middle, so two-faced it costs
// ten triangles instead of twenty.
engine::ModelData magic_wand() {
  MeshBuilder b;
  rod(b, k_tail, k_tip, k_shaft_radius, p::dark_purple, k_rod_sides, k_rod_turn);
  constexpr float k_star = 0.15f;
  const float inner = k_star * std::cos(0.4f * glm::pi<float>()) / std::cos(0.2f * glm::pi<float>());
  const auto corner = [](float radius, float fifths) {
    const float angle = glm::half_pi<float>() + 0.4f * glm::pi<float>() * fifths;
    return Vec2{radius * std::cos(angle), radius * std::sin(angle)};
  };
  b.set_colour(p::yellow);
  b.set_placement(placed_at({0.0f, 0.0f, 0.47f}));
  for (int i = 0; i < 5; ++i) {
    const auto k = static_cast<float>(i);
    flat(b, {corner(k_star, k), corner(inner, k + 1.5f), corner(inner, k + 3.5f)}, 0.0f);
  }
  b.set_placement(Mat4(1.0f));
  return finish(b, "arrow_magic_wand_swarm");
}

// The chunks run together into one banded spindle on the skewer.
engine::ModelData barbecue() {
  MeshBuilder b;
  b.lathe({0.0f, 0.0f, k_tail}, k_along,
          {{0.0f, 0.0f, p::light_wood},
           {0.25f, 0.06f, p::meat},
           {0.43f, 0.06f, p::green},
           {0.58f, 0.06f, p::red},
           {0.74f, 0.012f, p::light_wood},
           {1.0f, 0.0f, p::light_wood}},
          k_rod_sides, k_rod_turn);
  return finish(b, "arrow_barbecue_swarm");
}

engine::ModelData baguette() {
  MeshBuilder b;
  b.set_placement(placed_at(Vec3(0.0f), Vec3(0.0f), {1.0f, 0.8f, 1.0f}));
  b.lathe({0.0f, 0.0f, k_tail}, k_along,
          {{0.0f, 0.0f, p::bread}, {0.16f, 0.085f, p::bread}, {0.84f, 0.085f, p::bread}, {1.0f, 0.0f, p::bread}}, 4,
          45.0f);
  b.set_placement(Mat4(1.0f));
  for (int i = 0; i < 3; ++i)
    top_mark(b, {0.0f, 0.05f, -0.2f + 0.2f * static_cast<float>(i)}, 0.02f, 0.07f, 35.0f, p::crust_cut);
  return finish(b, "arrow_baguette_swarm");
}

// The default skin, so the one most swarms fly, in the fewest faces that still read as a fish
// skeleton: spine, two pairs of ribs and tail fin face up alone, and the head has three sides.
engine::ModelData fishbone() {
  MeshBuilder b;
  top_mark(b, {0.0f, 0.009f, -0.05f}, 0.018f, 0.35f, 0.0f, p::bone);
  b.set_placement(placed_at(Vec3(0.0f), Vec3(0.0f), {1.0f, 0.55f, 1.0f}));
  b.lathe({0.0f, 0.0f, 0.26f}, k_along, {{0.0f, 0.0f, p::bone}, {0.07f, 0.13f, p::bone}, {0.24f, 0.0f, p::bone_shade}},
          k_rod_sides, k_rod_turn);
  b.set_placement(Mat4(1.0f));
  b.set_colour(p::bone);
  for (int i = 0; i < 2; ++i) {
    const float z = -0.2f + 0.22f * static_cast<float>(i);
    const float reach = 0.085f + 0.015f * static_cast<float>(i);
    for (const float side : {-1.0f, 1.0f})
      b.triangle({0.0f, 0.012f, z + 0.02f}, {0.0f, 0.012f, z - 0.02f}, {side * reach, 0.012f, z - 0.7f * reach}, k_up);
  }
  b.set_colour(p::bone_shade);
  b.triangle({0.0f, 0.006f, -0.38f}, {0.09f, 0.006f, k_tail}, {-0.09f, 0.006f, k_tail}, k_up);
  return finish(b, "arrow_fishbone_swarm");
}

}  // namespace

std::vector<ModelEntry> arrow_swarm_models() {
  return {{"arrow_fishbone_swarm", fishbone},
          {"arrow_stick_swarm", stick},
          {"arrow_elemental_swarm", elemental},
          {"arrow_red_swarm", red},
          {"arrow_orange_blue_swarm", orange_blue},
          {"arrow_spatula_swarm", spatula},
          {"arrow_black_swarm", black},
          {"arrow_centipede_swarm", centipede},
          {"arrow_green_swarm", green},
          {"arrow_magic_wand_swarm", magic_wand},
          {"arrow_barbecue_swarm", barbecue},
          {"arrow_baguette_swarm", baguette}};
}

}  // namespace modelgen

/*
 * Builds the full-detail arrow skins, one function per skin, all along z with the tail at -0.5 and
 * the tip at 0.5 so that they are interchangeable. Each function fills a MeshBuilder with rods,
 * lathed shapes, boxes and fins, then hands it to finish under the skin's name. Colour and
 * placement are state kept in the builder: a placement applies to whatever is added next, so it is
 * put back to identity before parts measured from the arrow's own origin. The table at the end
 * pairs names with functions, and nothing is built until one of them is called.
 */
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "arrow_parts.hpp"
#include "catalogue.hpp"
#include "palette.hpp"

namespace modelgen {
namespace {

namespace p = palette;

// A ball of `radius` centred at `at` on the axis, squashed by `scale`.
void ball(MeshBuilder& b, Vec3 at, float radius, Vec4 colour, Vec3 scale = Vec3(1.0f), int sides = k_sides) {
  // Centring and squashing are left to the placement, so the profile below is a plain ball around
  // the origin.
  b.set_placement(placed_at(at, Vec3(0.0f), scale));
  // Ring radius halfway between centre and pole: sqrt(1 - 0.25) is 0.866 of the radius. A ball of
  // 0.06 gets two rings of 0.052, at 0.03 either side of its centre.
  const float s = std::sqrt(0.75f) * radius;
  b.lathe({0.0f, 0.0f, -radius}, k_along,
          {{0.0f, 0.0f, colour}, {0.5f * radius, s, colour}, {1.5f * radius, s, colour}, {2.0f * radius, 0.0f, colour}},
          sides);
  b.set_placement(Mat4(1.0f));
}

// The classic arrow: two-tone shaft, a pointed head, three feathers.
engine::ModelData classic(const char* name, Vec4 shaft_back, Vec4 shaft_front, Vec4 head,
                          const std::vector<Vec4>& feathers) {
  MeshBuilder b;
  rod(b, k_tail, 0.0f, 0.025f, shaft_back);
  rod(b, 0.0f, 0.3f, 0.025f, shaft_front);
  // Starts 0.02 inside the shaft and wider than it, which hides the joint. Offsets count from
  // 0.28, so the last one, 0.22, lands on the tip at 0.5.
  b.lathe({0.0f, 0.0f, 0.28f}, k_along, {{0.0f, 0.035f, head}, {0.03f, 0.075f, head}, {0.22f, 0.0f, head}}, k_sides);
  fletching(b, feathers);
  return finish(b, name);
}

// With both shaft halves in one colour, the seam at z 0 does not show.
engine::ModelData red() { return classic("arrow_red", p::red, p::red, p::dark_red, {p::red, p::white, p::red}); }

engine::ModelData green() {
  return classic("arrow_green", p::green, p::green, p::dark_green, {p::light_green, p::green, p::light_green});
}

engine::ModelData orange_blue() {
  return classic("arrow_orange_blue", p::orange, p::blue, p::blue, {p::orange, p::blue, p::orange});
}

// Sleek and dark with a flat broad head.
engine::ModelData black() {
  MeshBuilder b;
  rod(b, k_tail, 0.3f, 0.026f, p::black);
  // A collar over the shaft, ending at 0.26 where the blade begins.
  rod(b, 0.22f, 0.26f, 0.034f, p::charcoal);
  // Points are (along z, out from the axis). Negative values reach across the axis, so a single
  // fin at roll 0 makes both halves of the blade.
  const std::vector<Vec2> blade{{0.26f, 0.0f}, {0.32f, 0.1f}, {k_tip, 0.0f}, {0.32f, -0.1f}};
  fin(b, blade, 0.0f, p::charcoal, 0.02f);
  // Longer and wider feathers than the defaults of 0.24 and 0.09.
  fletching(b, {p::black, p::charcoal, p::black}, 3, 0.3f, 0.11f);
  return finish(b, "arrow_black");
}

// A bent twig whittled to a point, a leaf still on it.
engine::ModelData stick() {
  MeshBuilder b;
  // Offsets count from the tail, so 1.0 is the tip. The uneven radii and five sides make it look
  // grown, not turned.
  b.lathe({0.0f, 0.0f, k_tail}, k_along,
          {{0.0f, 0.03f, p::wood}, {0.3f, 0.036f, p::dark_wood}, {0.55f, 0.03f, p::wood}, {0.8f, 0.034f, p::wood},
           {1.0f, 0.0f, p::light_wood}},
          5);
  // The side twig starts at its own origin, so it tilts about the point where it leaves the stem.
  b.set_placement(placed_at({0.0f, 0.02f, -0.1f}, {-35.0f, 20.0f, 0.0f}));
  rod(b, 0.0f, 0.18f, 0.013f, p::dark_wood, 4);
  b.set_placement(Mat4(1.0f));
  stick_leaf(b, 0.01f);
  return finish(b, "arrow_stick");
}

// A crystal head on a dark shaft, feathers of fire, water and leaf.
engine::ModelData elemental() {
  MeshBuilder b;
  rod(b, k_tail, 0.25f, 0.024f, p::dark_purple);
  // Covers the joint: the shaft ends at 0.25, inside the collar, and the crystal starts at 0.24.
  rod(b, 0.2f, 0.26f, 0.045f, p::gold, 8);
  crystal_head(b);
  // The dip between the two peaks makes this outline non-convex, so the fins need a thickness; a
  // bare sheet is fanned from one corner and would fill the notch wrongly.
  const std::vector<Vec2> flame{{k_tail, 0.02f}, {k_tail + 0.04f, 0.12f}, {k_tail + 0.1f, 0.06f},
                                {k_tail + 0.16f, 0.1f}, {k_tail + 0.26f, 0.02f}};
  const Vec4 colours[] = {p::orange, p::cyan, p::light_green};
  for (int i = 0; i < 3; ++i) fin(b, flame, 90.0f + 120.0f * static_cast<float>(i), colours[i]);
  return finish(b, "arrow_elemental");
}

// A kitchen spatula, handle first: a flat blade with slots leads.
engine::ModelData spatula() {
  MeshBuilder b;
  rod(b, k_tail, 0.02f, 0.035f, p::red);
  rod(b, -0.47f, -0.43f, 0.04f, p::black);
  b.set_colour(p::steel);
  b.box({-0.015f, -0.008f, 0.02f}, {0.015f, 0.008f, 0.16f});
  b.box({-0.12f, -0.01f, 0.16f}, {0.12f, 0.01f, k_tip});
  b.set_colour(p::dark_steel);
  // The slots are dark strips, not holes. Each stands 0.004 proud of the blade's faces at y 0.01
  // and -0.01, so the two surfaces do not flicker through each other.
  for (const float x : {-0.06f, 0.0f, 0.06f}) {
    b.box({x - 0.012f, 0.01f, 0.22f}, {x + 0.012f, 0.014f, 0.44f});
    b.box({x - 0.012f, -0.014f, 0.22f}, {x + 0.012f, -0.01f, 0.44f});
  }
  return finish(b, "arrow_spatula");
}

// Segments nose to tail, a pair of legs on each, antennae out front.
engine::ModelData centipede() {
  MeshBuilder b;
  constexpr int k_segments = 7;
  for (int i = 0; i < k_segments; ++i) {
    // Centres lie 0.1 apart with a radius of 0.06, so neighbours overlap by 0.02. The first is at
    // -0.44, which puts its back end exactly on the tail; the last is at 0.16 and runs into the
    // head.
    const float z = k_tail + 0.06f + 0.1f * static_cast<float>(i);
    ball(b, {0.0f, 0.0f, z}, 0.06f, i % 2 == 0 ? p::orange : p::dark_red, {1.2f, 0.8f, 1.0f});
    b.set_colour(p::yellow);
    // Set after ball, which leaves the placement at identity.
    b.set_placement(placed_at({0.0f, -0.02f, z}, {0.0f, 0.0f, 0.0f}));
    // One bar right through the body gives both legs: it reaches 0.13 to each side, where the body
    // is about 0.06 wide.
    b.box({-0.13f, -0.008f, -0.008f}, {0.13f, 0.008f, 0.008f});
    b.set_placement(Mat4(1.0f));
  }
  ball(b, {0.0f, 0.01f, 0.28f}, 0.08f, p::dark_red, {1.1f, 0.85f, 1.0f});
  ball(b, {-0.035f, 0.05f, 0.33f}, 0.018f, p::white, Vec3(1.0f), 4);
  ball(b, {0.035f, 0.05f, 0.33f}, 0.018f, p::white, Vec3(1.0f), 4);
  for (const float side : {-1.0f, 1.0f}) {
    // `side` flips both the offset and the yaw, so the antennae mirror each other.
    b.set_placement(placed_at({0.03f * side, 0.04f, 0.33f}, {-20.0f, 25.0f * side, 0.0f}));
    rod(b, 0.0f, 0.17f, 0.008f, p::black, 4);
  }
  b.set_placement(Mat4(1.0f));
  return finish(b, "arrow_centipede");
}

// A star on a purple wand, facing the camera behind the swarm.
engine::ModelData magic_wand() {
  MeshBuilder b;
  rod(b, k_tail, 0.44f, 0.026f, p::dark_purple);
  rod(b, k_tail, -0.42f, 0.032f, p::gold);
  rod(b, 0.25f, 0.3f, 0.032f, p::pink);
  std::vector<Vec2> star;
  // Ten corners 36 degrees apart, starting straight up. Even ones are points at 0.15, odd ones the
  // notches at 0.065; the outline lies in x/y, so the star faces along the shaft.
  for (int i = 0; i < 10; ++i) {
    const float angle = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / 5.0f;
    const float radius = i % 2 == 0 ? 0.15f : 0.065f;
    star.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  b.set_colour(p::yellow);
  b.set_placement(placed_at({0.0f, 0.0f, 0.47f}));
  b.extrude(star, 0.06f);
  b.set_placement(Mat4(1.0f));
  return finish(b, "arrow_magic_wand");
}

// A skewer through meat, onion, pepper and tomato.
engine::ModelData barbecue() {
  MeshBuilder b;
  rod(b, k_tail, 0.4f, 0.012f, p::light_wood, 4);
  cone(b, 0.4f, k_tip, 0.012f, p::light_wood, 4);
  // `size` is half an edge, so 0.055 makes a cube of 0.11. One `turn` tilts all three axes by
  // different shares: 25 gives 25, 17.5 and 10 degrees. The placement is reset at the end, so the
  // onion slices and the ball between chunks sit straight.
  const auto chunk = [&b](float z, Vec4 colour, float size, float turn) {
    b.set_colour(colour);
    b.set_placement(placed_at({0.0f, 0.0f, z}, {turn, turn * 0.7f, turn * 0.4f}));
    b.box(Vec3(-size), Vec3(size));
    b.set_placement(Mat4(1.0f));
  };
  chunk(-0.2f, p::meat, 0.055f, 12.0f);
  b.lathe({0.0f, 0.0f, -0.115f}, k_along, {{0.0f, 0.06f, p::onion}, {0.03f, 0.06f, p::onion}}, 8);
  chunk(-0.03f, p::green, 0.05f, -18.0f);
  ball(b, {0.0f, 0.0f, 0.07f}, 0.055f, p::red);
  chunk(0.18f, p::meat, 0.055f, 25.0f);
  b.lathe({0.0f, 0.0f, 0.255f}, k_along, {{0.0f, 0.06f, p::onion}, {0.03f, 0.06f, p::onion}}, 8);
  return finish(b, "arrow_barbecue");
}

// A loaf with its scored cuts on top.
engine::ModelData baguette() {
  MeshBuilder b;
  // Flattens the loaf to 0.8 of its height.
  b.set_placement(placed_at(Vec3(0.0f), Vec3(0.0f), {1.0f, 0.8f, 1.0f}));
  b.lathe({0.0f, 0.0f, k_tail}, k_along,
          {{0.0f, 0.0f, p::bread}, {0.04f, 0.055f, p::bread}, {0.2f, 0.085f, p::bread}, {0.8f, 0.085f, p::bread},
           {0.96f, 0.055f, p::bread}, {1.0f, 0.0f, p::bread}},
          7, 90.0f);
  b.set_colour(p::crust_cut);
  for (int i = 0; i < 4; ++i) {
    // This placement replaces the loaf's, so the squash is already worked into the height: 0.085 *
    // 0.8 = 0.068, the top of the crust. The cuts fall at z -0.3, -0.1, 0.1 and 0.3, along the
    // part of full thickness.
    b.set_placement(placed_at({0.0f, 0.068f, -0.3f + 0.2f * static_cast<float>(i)}, {0.0f, 35.0f, 0.0f}));
    b.box({-0.02f, -0.004f, -0.07f}, {0.02f, 0.004f, 0.07f});
  }
  b.set_placement(Mat4(1.0f));
  return finish(b, "arrow_baguette");
}

// A fish skeleton swimming forward: skull, spine, ribs, tail.
engine::ModelData fishbone() {
  MeshBuilder b;
  rod(b, -0.4f, 0.3f, 0.018f, p::bone, 5);
  b.set_placement(placed_at(Vec3(0.0f), Vec3(0.0f), {1.0f, 0.55f, 1.0f}));
  // Runs from 0.26 to the tip, swallowing the spine's end at 0.3.
  b.lathe({0.0f, 0.0f, 0.26f}, k_along,
          {{0.0f, 0.05f, p::bone}, {0.06f, 0.1f, p::bone}, {0.24f, 0.0f, p::bone_shade}}, 6);
  b.set_placement(Mat4(1.0f));
  ball(b, {-0.05f, 0.045f, 0.37f}, 0.018f, p::charcoal, Vec3(1.0f), 4);
  ball(b, {0.05f, 0.045f, 0.37f}, 0.018f, p::charcoal, Vec3(1.0f), 4);
  b.set_colour(p::bone);
  for (int i = 0; i < 5; ++i) {
    const float z = -0.25f + 0.11f * static_cast<float>(i);
    // Ribs lengthen toward the skull, from 0.07 at the rear to 0.118 at the front.
    const float reach = 0.07f + 0.012f * static_cast<float>(i);
    for (const float side : {-1.0f, 1.0f}) {
      // The yaw changes sign with the side, so both ribs of a pair sweep back toward the tail.
      b.set_placement(placed_at({0.0f, 0.0f, z}, {0.0f, side * 35.0f, 0.0f}));
      // One end stays on the axis, so the rib turns about the spine. The choice by side keeps the
      // first corner the smaller one in x.
      b.box({side > 0 ? 0.0f : -reach, -0.008f, -0.008f}, {side > 0 ? reach : 0.0f, 0.008f, 0.008f});
    }
  }
  b.set_placement(Mat4(1.0f));
  // Notched at -0.46 between the two lobes, so like the flame it needs a thickness.
  const std::vector<Vec2> tail{{-0.38f, 0.0f}, {k_tail, 0.09f}, {-0.46f, 0.0f}, {k_tail, -0.09f}};
  fin(b, tail, 0.0f, p::bone_shade, 0.016f);
  return finish(b, "arrow_fishbone");
}

}  // namespace

// Each name repeats the one its function passes to finish, so a rename has to touch both.
std::vector<ModelEntry> arrow_models() {
  return {{"arrow_fishbone", fishbone},   {"arrow_stick", stick},         {"arrow_elemental", elemental},
          {"arrow_red", red},             {"arrow_orange_blue", orange_blue}, {"arrow_spatula", spatula},
          {"arrow_black", black},         {"arrow_centipede", centipede}, {"arrow_green", green},
          {"arrow_magic_wand", magic_wand}, {"arrow_barbecue", barbecue}, {"arrow_baguette", baguette}};
}

}  // namespace modelgen

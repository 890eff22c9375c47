// Far stand-ins of the swarm arrows: drawn where an arrow is a few pixels long, which shows only
// its colours along its line. Each is one sheet facing up, toward the light and the camera
// above the swarm: tail fin, shaft and head in four triangles.
#include <string>

#include "arrow_parts.hpp"
#include "catalogue.hpp"
#include "palette.hpp"

namespace modelgen {
namespace {

namespace p = palette;

const Vec3 k_up{0.0f, 1.0f, 0.0f};
constexpr float k_fin_end = -0.26f;
constexpr float k_head_start = 0.3f;

struct FarSkin {
  const char* name;
  Vec4 tail;
  Vec4 shaft;
  Vec4 head;
  float tail_half;  // widths across x
  float shaft_half;
  float head_half;
};

engine::ModelData far_arrow(const FarSkin& s) {
  MeshBuilder b;
  b.set_colour(s.tail);
  b.triangle({0.0f, 0.0f, k_fin_end}, {s.tail_half, 0.0f, k_tail}, {-s.tail_half, 0.0f, k_tail}, k_up);
  b.set_colour(s.shaft);
  b.quad({-s.shaft_half, 0.0f, k_tail}, {-s.shaft_half, 0.0f, k_head_start}, {s.shaft_half, 0.0f, k_head_start},
         {s.shaft_half, 0.0f, k_tail}, k_up);
  b.set_colour(s.head);
  b.triangle({-s.head_half, 0.0f, k_head_start}, {0.0f, 0.0f, k_tip}, {s.head_half, 0.0f, k_head_start}, k_up);
  return finish(b, (std::string(s.name) + "_swarm_far").c_str());
}

template <const FarSkin& s>
engine::ModelData far() {
  return far_arrow(s);
}

const FarSkin k_fishbone{"arrow_fishbone", p::bone_shade, p::bone, p::bone, 0.09f, 0.018f, 0.13f};
const FarSkin k_stick{"arrow_stick", p::wood, p::dark_wood, p::wood, 0.03f, 0.03f, 0.03f};
const FarSkin k_elemental{"arrow_elemental", p::orange, p::dark_purple, p::cyan, 0.1f, 0.025f, 0.085f};
const FarSkin k_red{"arrow_red", p::red, p::red, p::dark_red, 0.09f, 0.025f, 0.075f};
const FarSkin k_orange_blue{"arrow_orange_blue", p::orange, p::blue, p::blue, 0.09f, 0.025f, 0.075f};
const FarSkin k_spatula{"arrow_spatula", p::red, p::red, p::steel, 0.09f, 0.035f, 0.12f};
const FarSkin k_black{"arrow_black", p::black, p::black, p::charcoal, 0.11f, 0.025f, 0.1f};
const FarSkin k_centipede{"arrow_centipede", p::orange, p::dark_red, p::dark_red, 0.09f, 0.09f, 0.09f};
const FarSkin k_green{"arrow_green", p::light_green, p::green, p::dark_green, 0.09f, 0.025f, 0.075f};
const FarSkin k_magic_wand{"arrow_magic_wand", p::dark_purple, p::dark_purple, p::yellow, 0.025f, 0.025f, 0.15f};
const FarSkin k_barbecue{"arrow_barbecue", p::light_wood, p::meat, p::red, 0.05f, 0.05f, 0.05f};
const FarSkin k_baguette{"arrow_baguette", p::bread, p::bread, p::bread, 0.085f, 0.085f, 0.085f};

}  // namespace

std::vector<ModelEntry> arrow_far_models() {
  return {{"arrow_fishbone_swarm_far", far<k_fishbone>},
          {"arrow_stick_swarm_far", far<k_stick>},
          {"arrow_elemental_swarm_far", far<k_elemental>},
          {"arrow_red_swarm_far", far<k_red>},
          {"arrow_orange_blue_swarm_far", far<k_orange_blue>},
          {"arrow_spatula_swarm_far", far<k_spatula>},
          {"arrow_black_swarm_far", far<k_black>},
          {"arrow_centipede_swarm_far", far<k_centipede>},
          {"arrow_green_swarm_far", far<k_green>},
          {"arrow_magic_wand_swarm_far", far<k_magic_wand>},
          {"arrow_barbecue_swarm_far", far<k_barbecue>},
          {"arrow_baguette_swarm_far", far<k_baguette>}};
}

}  // namespace modelgen

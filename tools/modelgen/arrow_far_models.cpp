// Far stand-ins of the swarm arrows: drawn where an arrow is a few pixels long, which shows only
// its colours along its line. Each is one sheet facing up, toward the light and the camera
// above the swarm: tail fin, shaft and head in four triangles.
#include <array>
#include <cstddef>
#include <string>
#include <utility>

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

std::string far_name(const FarSkin& s) { return std::string(s.name) + "_swarm_far"; }

engine::ModelData far_arrow(const FarSkin& s) {
  MeshBuilder b;
  b.set_colour(s.tail);
  b.triangle({0.0f, 0.0f, k_fin_end}, {s.tail_half, 0.0f, k_tail}, {-s.tail_half, 0.0f, k_tail}, k_up);
  b.set_colour(s.shaft);
  b.quad({-s.shaft_half, 0.0f, k_tail}, {-s.shaft_half, 0.0f, k_head_start}, {s.shaft_half, 0.0f, k_head_start},
         {s.shaft_half, 0.0f, k_tail}, k_up);
  b.set_colour(s.head);
  b.triangle({-s.head_half, 0.0f, k_head_start}, {0.0f, 0.0f, k_tip}, {s.head_half, 0.0f, k_head_start}, k_up);
  return finish(b, far_name(s).c_str());
}

const std::array<FarSkin, 12> k_skins{{
    {"arrow_fishbone", p::bone_shade, p::bone, p::bone, 0.09f, 0.018f, 0.13f},
    {"arrow_stick", p::wood, p::dark_wood, p::wood, 0.03f, 0.03f, 0.03f},
    {"arrow_elemental", p::orange, p::dark_purple, p::cyan, 0.1f, 0.025f, 0.085f},
    {"arrow_red", p::red, p::red, p::dark_red, 0.09f, 0.025f, 0.075f},
    {"arrow_orange_blue", p::orange, p::blue, p::blue, 0.09f, 0.025f, 0.075f},
    {"arrow_spatula", p::red, p::red, p::steel, 0.09f, 0.035f, 0.12f},
    {"arrow_black", p::black, p::black, p::charcoal, 0.11f, 0.025f, 0.1f},
    {"arrow_centipede", p::orange, p::dark_red, p::dark_red, 0.09f, 0.09f, 0.09f},
    {"arrow_green", p::light_green, p::green, p::dark_green, 0.09f, 0.025f, 0.075f},
    {"arrow_magic_wand", p::dark_purple, p::dark_purple, p::yellow, 0.025f, 0.025f, 0.15f},
    {"arrow_barbecue", p::light_wood, p::meat, p::red, 0.05f, 0.05f, 0.05f},
    {"arrow_baguette", p::bread, p::bread, p::bread, 0.085f, 0.085f, 0.085f},
}};

template <std::size_t i>
engine::ModelData far() {
  return far_arrow(k_skins[i]);
}

template <std::size_t... i>
std::vector<ModelEntry> entries(std::index_sequence<i...>) {
  return {{far_name(k_skins[i]), far<i>}...};
}

}  // namespace

std::vector<ModelEntry> arrow_far_models() { return entries(std::make_index_sequence<k_skins.size()>()); }

}  // namespace modelgen

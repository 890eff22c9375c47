#include <vector>

#include "catalogue.hpp"
#include "mesh_builder.hpp"

namespace modelgen {
namespace {

// Lit from above, so the tops stay white and the flat undersides take the sky's cool tint.
constexpr Vec4 k_cloud_top{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Vec4 k_cloud_side{0.93f, 0.95f, 1.0f, 1.0f};
constexpr Vec4 k_cloud_under{0.74f, 0.8f, 0.95f, 1.0f};
constexpr int k_puff_sides = 6;

struct Puff {
  Vec3 centre;
  float radius;
};

// Overlapping puffs with flat bottoms at y = 0, about 3.5 wide, 1.5 tall and 2 deep.
constexpr Puff k_puffs[] = {{{0.0f, 0.3f, 0.0f}, 1.0f},
                            {{1.1f, 0.2f, 0.2f}, 0.75f},
                            {{-1.05f, 0.15f, -0.1f}, 0.7f},
                            {{0.2f, 0.2f, 0.7f}, 0.6f}};

engine::ModelData cloud() {
  MeshBuilder b;
  for (const Puff& p : k_puffs) {
    const float r = p.radius;
    const float bottom = -p.centre.y;  // every puff is cut at the cloud's flat base
    b.lathe(p.centre, {0.0f, 1.0f, 0.0f},
            {{bottom, r * 0.8f, k_cloud_under},
             {0.0f, r, k_cloud_side},
             {r * 0.6f, r * 0.7f, k_cloud_top},
             {r, 0.0f, k_cloud_top}},
            k_puff_sides, static_cast<float>(p.radius * 90.0f));
  }
  return {b.build("cloud"), {}};
}

}  // namespace

std::vector<ModelEntry> scenery_models() { return {{"cloud", cloud}}; }

}  // namespace modelgen

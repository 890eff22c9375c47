#pragma once
// The visual components of one world that are enabled in an active object right now, one flat
// list per kind. Components add themselves on enable and leave on disable, so extraction walks
// these lists instead of the scene tree.
#include <cstdint>

#include "engine/view/view_list.hpp"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class TextMesh;
class World;

struct ViewRegistry {
  ViewList<Camera> cameras;
  ViewList<Light> lights;
  ViewList<MeshRenderer> meshes;
  ViewList<TextMesh> texts;
  ViewList<ParticleSystem> particles;
  std::uint64_t enable_serial = 0;  // stamps cameras and lights, which are chosen by enabling order
};

// The world's registry, for components that include no more than this header.
ViewRegistry& view_registry(World& world);

}  // namespace engine

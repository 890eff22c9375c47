/*
 * Keeps a mesh component in its world's mesh list from enable to disable, or to destruction if it
 * is still listed.
 */
#include "engine/view/mesh_renderer.hpp"

#include "engine/core/world.hpp"
#include "engine/view/view_system.hpp"

namespace engine {

MeshRenderer::~MeshRenderer() {
  if (view_slot_ >= 0) world().view().registry().meshes.remove(*this);
}

void MeshRenderer::on_enable() { world().view().registry().meshes.add(*this); }
void MeshRenderer::on_disable() { world().view().registry().meshes.remove(*this); }

}  // namespace engine

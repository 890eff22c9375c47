/*
 * Keeps a world label in its world's text list while enabled, and unlists it on destruction if
 * needed.
 */
#include "engine/view/text_mesh.hpp"

#include "engine/core/world.hpp"
#include "engine/view/view_system.hpp"

namespace engine {

TextMesh::~TextMesh() {
  if (view_slot_ >= 0) world().view().registry().texts.remove(*this);
}

void TextMesh::on_enable() { world().view().registry().texts.add(*this); }
void TextMesh::on_disable() { world().view().registry().texts.remove(*this); }

}  // namespace engine

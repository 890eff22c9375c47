#pragma once
// Flat faces take their colour and normal from the triangle's last corner (the provoking
// vertex of both GL and GLES), so corners of neighbouring faces can share one vertex as long
// as each triangle ends on a vertex carrying its own face's colour and normal. Sharing cuts
// the vertices the GPU shades per instance to about one per face instead of three.
#include "engine/view/mesh_data.hpp"

namespace render {

// The same picture with corners at one position (and one uv, with `keep_uv`) merged wherever
// the faces allow; triangles keep their winding. Without `keep_uv` the uvs are left meaningless.
engine::MeshData with_shared_corners(const engine::MeshData& mesh, bool keep_uv);

}  // namespace render

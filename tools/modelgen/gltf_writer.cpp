/*
 * Turns one built model into glTF text in a single pass. The vertices are split into one float
 * array per attribute, mirrored and colour-converted on the way, and each array is appended to a
 * single shared buffer with a view and an accessor describing it. The primitive refers to those
 * accessors by index, a mesh node carries the primitive, and the named points follow as sibling
 * nodes. Indices in glTF are positions in the model's arrays, so the order in which things are
 * pushed matters.
 */
#include "gltf_writer.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <sstream>

// tinygltf's code comes with the engine, built once with this configuration.
#include "engine/resources/gltf_colour.hpp"
#include "engine/resources/gltf_config.hpp"

namespace modelgen {
namespace {

constexpr const char* k_generator = "skyvane modelgen";

// Packs arrays back to back into the model's buffer 0, which the constructor creates. It holds
// only a reference, so the model must outlive it.
class BufferWriter {
 public:
  explicit BufferWriter(tinygltf::Model& model) : model_(model) { model_.buffers.emplace_back(); }

  // Appends `values` as one accessor of `count` elements; returns the accessor's index.
  int add(const std::vector<float>& values, int type, std::size_t count, int target) {
    const int view = add_view(values.data(), values.size() * sizeof(float), target);
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    accessor.type = type;
    accessor.count = count;
    model_.accessors.push_back(accessor);
    return static_cast<int>(model_.accessors.size() - 1);
  }

  int add_indices(const std::vector<std::uint32_t>& indices, std::size_t vertex_count) {
    tinygltf::Accessor accessor;
    accessor.type = TINYGLTF_TYPE_SCALAR;
    accessor.count = indices.size();
    // With at most 65535 vertices the highest index is 65534, which fits 16 bits and leaves 65535
    // unused, as glTF reserves that value for primitive restart. Larger meshes take the 32-bit
    // branch.
    if (vertex_count <= std::numeric_limits<std::uint16_t>::max()) {
      const std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
      accessor.bufferView = add_view(narrow.data(), narrow.size() * sizeof(std::uint16_t), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
      accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
    } else {
      accessor.bufferView = add_view(indices.data(), indices.size() * sizeof(std::uint32_t), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
      accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    }
    model_.accessors.push_back(accessor);
    return static_cast<int>(model_.accessors.size() - 1);
  }

  // The reference points into a vector that grows, so use it before the next add.
  tinygltf::Accessor& accessor(int index) { return model_.accessors[static_cast<std::size_t>(index)]; }

 private:
  int add_view(const void* data, std::size_t size, int target) {
    std::vector<unsigned char>& bytes = model_.buffers[0].data;
    tinygltf::BufferView view;
    view.buffer = 0;
    // The offset is the size before growing; the resize below then makes room for exactly the
    // bytes copied there.
    view.byteOffset = bytes.size();
    view.byteLength = size;
    view.target = target;
    bytes.resize(bytes.size() + size);
    std::memcpy(bytes.data() + view.byteOffset, data, size);
    model_.bufferViews.push_back(view);
    return static_cast<int>(model_.bufferViews.size() - 1);
  }

  tinygltf::Model& model_;
};

// Needs the same mirror as the vertices, or the points would land on the opposite side of the
// mesh.
std::vector<double> translation_of(engine::Vec3 p) { return {-p.x, p.y, p.z}; }

// The mirror leaves the picture as it was, so each triangle turns round to be counter-clockwise
// from the front again.
std::vector<std::uint32_t> gltf_winding(const std::vector<std::uint32_t>& indices) {
  std::vector<std::uint32_t> out = indices;
  // A quad's indices 0 1 2, 0 2 3 become 0 2 1, 0 3 2: the first corner of each triangle stays and
  // the other two swap.
  for (std::size_t t = 0; t + 2 < out.size(); t += 3) std::swap(out[t + 1], out[t + 2]);
  return out;
}

}  // namespace

std::string gltf_text(const engine::ModelData& data) {
  const engine::MeshData& mesh = data.mesh;
  tinygltf::Model model;
  model.asset.version = "2.0";
  model.asset.generator = k_generator;
  BufferWriter buffer(model);

  std::vector<float> positions;
  std::vector<float> normals;
  std::vector<float> colours;
  std::vector<float> uvs;
  // Starting from the extreme values lets the first vertex replace both bounds. They are taken
  // from the mirrored positions because they must describe the data as stored.
  std::vector<double> min(3, std::numeric_limits<double>::max());
  std::vector<double> max(3, std::numeric_limits<double>::lowest());
  for (const engine::Vertex& v : mesh.vertices) {
    const engine::Vec3 p{-v.position.x, v.position.y, v.position.z};
    positions.insert(positions.end(), {p.x, p.y, p.z});
    for (int i = 0; i < 3; ++i) {
      min[static_cast<std::size_t>(i)] = std::min(min[static_cast<std::size_t>(i)], static_cast<double>(p[i]));
      max[static_cast<std::size_t>(i)] = std::max(max[static_cast<std::size_t>(i)], static_cast<double>(p[i]));
    }
    normals.insert(normals.end(), {-v.normal.x, v.normal.y, v.normal.z});
    // Only red, green and blue go through the curve; alpha is a coverage value and is passed on as
    // it is.
    colours.insert(colours.end(), {engine::srgb_to_linear(v.color.x), engine::srgb_to_linear(v.color.y),
                                   engine::srgb_to_linear(v.color.z), v.color.w});
    uvs.insert(uvs.end(), {v.uv.x, v.uv.y});
  }
  const std::size_t count = mesh.vertices.size();
  tinygltf::Primitive primitive;
  primitive.mode = TINYGLTF_MODE_TRIANGLES;
  primitive.attributes["POSITION"] = buffer.add(positions, TINYGLTF_TYPE_VEC3, count, TINYGLTF_TARGET_ARRAY_BUFFER);
  // glTF requires these bounds on the POSITION accessor; the other attributes can do without them.
  buffer.accessor(primitive.attributes["POSITION"]).minValues = min;
  buffer.accessor(primitive.attributes["POSITION"]).maxValues = max;
  primitive.attributes["NORMAL"] = buffer.add(normals, TINYGLTF_TYPE_VEC3, count, TINYGLTF_TARGET_ARRAY_BUFFER);
  primitive.attributes["COLOR_0"] = buffer.add(colours, TINYGLTF_TYPE_VEC4, count, TINYGLTF_TARGET_ARRAY_BUFFER);
  primitive.attributes["TEXCOORD_0"] = buffer.add(uvs, TINYGLTF_TYPE_VEC2, count, TINYGLTF_TARGET_ARRAY_BUFFER);
  // Indices go in last: three 16-bit indices take 6 bytes, and float data placed after them would
  // no longer start on a multiple of 4.
  primitive.indices = buffer.add_indices(gltf_winding(mesh.indices), count);
  model.buffers[0].name = mesh.name;

  tinygltf::Mesh gltf_mesh;
  gltf_mesh.name = mesh.name;
  gltf_mesh.primitives.push_back(primitive);
  model.meshes.push_back(gltf_mesh);

  tinygltf::Scene scene;
  tinygltf::Node mesh_node;
  mesh_node.name = mesh.name;
  mesh_node.mesh = 0;
  model.nodes.push_back(mesh_node);
  scene.nodes.push_back(0);
  for (const engine::ModelPoint& point : data.points) {
    tinygltf::Node node;
    node.name = point.name;
    node.translation = translation_of(point.position);
    // Read before the push, the size is the index the new node is about to get. The mesh node
    // holds 0, so points start at 1.
    scene.nodes.push_back(static_cast<int>(model.nodes.size()));
    model.nodes.push_back(node);
  }
  model.scenes.push_back(scene);
  model.defaultScene = 0;

  tinygltf::TinyGLTF writer;
  std::ostringstream out;
  // The flags ask for indented JSON rather than the binary container.
  writer.WriteGltfSceneToStream(&model, out, true, false);
  return out.str();
}

}  // namespace modelgen

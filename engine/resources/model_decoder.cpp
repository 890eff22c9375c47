/*
 * Turns the bytes of a glTF file, text or binary, into one merged mesh plus its named points.
 * decode_model hands the bytes to tinygltf with callbacks that confine buffer reads to the model's
 * folder, then merge_scene walks the node tree and gives each primitive it meets to add_primitive.
 * Matrices multiply down the tree, so vertices land in model space and are mirrored in x on the
 * way out. Failures travel up as Error values, decode_model puts the source path in front, and
 * whatever was merged by then is dropped.
 */
#include "engine/resources/model_decoder.hpp"

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>  // tinygltf needs it
#include <utility>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

// The only copy of tinygltf's code.
#define TINYGLTF_IMPLEMENTATION
#include "engine/resources/gltf_config.hpp"

#include "engine/core/read_text_file.hpp"
#include "engine/resources/gltf_accessors.hpp"
#include "engine/resources/gltf_colour.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// 16,777,216 vertices, counted over the whole merged mesh and not per primitive.
constexpr std::size_t k_max_vertices = 1u << 24;

// External buffers resolve inside the model's own folder, never above it.
struct BufferFolder {
  // Must be absolute and lexically normal, as decode_model builds it, because holds compares it
  // with normalised paths.
  fs::path root;
  bool holds(const std::string& path) const {
    // Normalising first folds ".." away. With root /game/models, the path /game/models/../a.bin
    // becomes /game/a.bin and is refused. The comparison goes by path segment, not by character,
    // so /game/models2/a.bin is refused too.
    const fs::path wanted = fs::absolute(fs::path(path)).lexically_normal();
    const auto [end, unused] = std::mismatch(root.begin(), root.end(), wanted.begin(), wanted.end());
    return end == root.end() && wanted != root;
  }
};

// The error_code overload makes a failing lookup read as "no such file" instead of throwing.
bool file_exists(const std::string& path, void* folder) {
  std::error_code ec;
  return static_cast<BufferFolder*>(folder)->holds(path) && fs::is_regular_file(path, ec);
}

// Returned as it came, with no expansion of "~" or variables, so the path that holds checks is the
// path that gets opened.
std::string expand_path(const std::string& path, void*) { return path; }

// Repeats the folder check itself, so a read does not depend on file_exists having been asked
// first.
bool read_whole_file(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* folder) {
  if (!static_cast<BufferFolder*>(folder)->holds(path)) {
    *err = "outside the model's folder";
    return false;
  }
  auto bytes = read_text_file(path);
  if (!bytes) {
    *err = bytes.error();
    return false;
  }
  out->assign(bytes->begin(), bytes->end());
  return true;
}

bool refuse_write(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
  *err = "models are read only";
  return false;
}

// Reports success without touching the image, so a model that has textures still loads.
bool skip_image(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
  return true;
}

// tinygltf's messages end in newlines and may hold several lines.
std::string one_line(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // Inner line breaks become semicolons, so the message fits on one line of the caller's error.
  for (char& c : text)
    if (c == '\n') c = ';';
  return text.empty() ? "not a glTF file" : text;
}

Vec3 mirror_x(Vec3 v) { return {-v.x, v.y, v.z}; }

// Alpha is coverage, not light, so it passes through unconverted. A linear 0.5 comes out as about
// 0.735.
Vec4 shown_colour(Vec4 linear) {
  return {linear_to_srgb(linear.x), linear_to_srgb(linear.y), linear_to_srgb(linear.z), linear.w};
}

// A full matrix wins over separate translation, rotation and scale. Parts that are absent, or have
// the wrong number of values, keep their identity value.
Mat4 local_matrix(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) {
    Mat4 m(1.0f);
    // Both glTF and glm store columns one after another: element 12 goes to m[3][0], the x
    // translation.
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
    return m;
  }
  Vec3 t(0.0f);
  Vec3 s(1.0f);
  Quat r(1.0f, 0.0f, 0.0f, 0.0f);
  const auto& tr = node.translation;
  const auto& ro = node.rotation;
  const auto& sc = node.scale;
  if (tr.size() == 3) t = Vec3(static_cast<float>(tr[0]), static_cast<float>(tr[1]), static_cast<float>(tr[2]));
  // glTF orders a quaternion x, y, z, w, while the constructor takes w first.
  if (ro.size() == 4)
    r = Quat(static_cast<float>(ro[3]), static_cast<float>(ro[0]), static_cast<float>(ro[1]), static_cast<float>(ro[2]));
  if (sc.size() == 3) s = Vec3(static_cast<float>(sc[0]), static_cast<float>(sc[1]), static_cast<float>(sc[2]));
  return trs_matrix(t, r, s);
}

// The factor is still linear. A missing material, or one without four values, gives white, which
// leaves the vertex colours as they are when multiplied.
Vec4 base_colour(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
  if (primitive.material < 0 || static_cast<std::size_t>(primitive.material) >= model.materials.size()) return Vec4(1.0f);
  const std::vector<double>& f =
      model.materials[static_cast<std::size_t>(primitive.material)].pbrMetallicRoughness.baseColorFactor;
  if (f.size() != 4) return Vec4(1.0f);
  return {static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]), static_cast<float>(f[3])};
}

// Null when the primitive lacks the attribute.
Result<GltfFloats> optional_attribute(const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                                      const std::string& attribute, std::vector<int> components,
                                      std::size_t count) {
  const auto it = primitive.attributes.find(attribute);
  // Absence is not an error: the empty result has a count of 0, which add_primitive tests before
  // it reads any element.
  if (it == primitive.attributes.end()) return GltfFloats{};
  auto values = read_gltf_floats(model, it->second, attribute, std::move(components));
  if (values && values->count != count) return Error{attribute + " has " + std::to_string(values->count) +
                                                     " elements for " + std::to_string(count) + " positions"};
  return values;
}

// The direction depends on corner order, so add_primitive calls this with mirrored positions and
// after the winding swap. A triangle with no area has no direction and gets straight up instead of
// a division by zero.
Vec3 face_normal(const Vertex& a, const Vertex& b, const Vertex& c) {
  const Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
  const float length = glm::length(n);
  return length > 0.0f ? n / length : Vec3(0.0f, 1.0f, 0.0f);
}

// Appends one triangle list, moved into the engine's space by `world` and the x mirror.
Result<void> add_primitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive, const Mat4& world,
                           MeshData& out) {
  // A tinygltf primitive starts with mode -1, which is taken here as the triangle list that glTF
  // makes the default.
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1)
    return Error{"a primitive is not a triangle list (mode " + std::to_string(primitive.mode) + ")"};
  const auto position_it = primitive.attributes.find("POSITION");
  if (position_it == primitive.attributes.end()) return Error{"a primitive has no POSITION"};
  auto positions = read_gltf_floats(model, position_it->second, "POSITION", {3});
  if (!positions) return Error{positions.error()};
  const std::size_t count = positions->count;
  auto normals = optional_attribute(model, primitive, "NORMAL", {3}, count);
  auto colours = optional_attribute(model, primitive, "COLOR_0", {3, 4}, count);
  auto uvs = optional_attribute(model, primitive, "TEXCOORD_0", {2}, count);
  // Each read is checked before the code below looks inside any of them.
  for (const auto* attribute : {&normals, &colours, &uvs})
    if (!*attribute) return Error{attribute->error()};

  std::vector<std::uint32_t> indices;
  if (primitive.indices >= 0) {
    auto read = read_gltf_indices(model, primitive.indices);
    if (!read) return Error{read.error()};
    indices = std::move(read.value());
  } else {
    // Without an index list the vertices are used in order, three to a triangle, so both kinds of
    // primitive share the code below.
    for (std::size_t i = 0; i < count; ++i) indices.push_back(static_cast<std::uint32_t>(i));
  }
  if (indices.size() % 3 != 0) return Error{"a primitive's index count is not a multiple of 3"};
  // The loops below index corners directly, so this check is what keeps those reads in range.
  for (const std::uint32_t index : indices)
    if (index >= count) return Error{"an index points past the primitive's " + std::to_string(count) + " vertices"};
  // Counts one vertex per index, which is what the flat path below appends.
  if (out.vertices.size() + indices.size() > k_max_vertices) return Error{"too many vertices"};

  const glm::mat3 linear(world);
  // Normals need the inverse transpose to stay perpendicular under uneven scale. With scale (2, 1,
  // 1) the normal (1, 1, 0) becomes (0.5, 1, 0) before it is normalised, leaning away from the
  // stretched axis.
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(linear));
  // The mirror into the engine's space reverses every triangle; under a mirroring node glTF
  // has reversed them already, and the two cancel.
  const bool swap_winding = glm::determinant(linear) >= 0.0f;
  const Vec4 tint = base_colour(model, primitive);
  std::vector<Vertex> corners(count);
  for (std::size_t i = 0; i < count; ++i) {
    Vertex& v = corners[i];
    // The w of 1 lets the node's translation apply. The mirror comes last, after the whole node
    // transform, so the matrices can stay in glTF's space.
    v.position = mirror_x(Vec3(world * Vec4(positions->at(i, 0), positions->at(i, 1), positions->at(i, 2), 1.0f)));
    if (normals->count > 0) {
      const Vec3 n = normal_matrix * Vec3(normals->at(i, 0), normals->at(i, 1), normals->at(i, 2));
      const float length = glm::length(n);
      v.normal = length > 0.0f ? mirror_x(n / length) : Vec3(0.0f, 1.0f, 0.0f);
    }
    if (colours->count > 0)
      v.color = Vec4(colours->at(i, 0), colours->at(i, 1), colours->at(i, 2),
                     colours->components == 4 ? colours->at(i, 3) : 1.0f);
    // The tint is multiplied in while both colours are linear. Converting first and multiplying
    // afterwards would give a different shade. Without COLOR_0 the tint applies to the vertex's
    // default colour.
    v.color = shown_colour(v.color * tint);
    if (uvs->count > 0) v.uv = Vec2(uvs->at(i, 0), uvs->at(i, 1));
  }

  // A primitive's indices start at 0, so they are shifted past the vertices already merged: with
  // 100 in place, index 2 becomes 102.
  const auto base = static_cast<std::uint32_t>(out.vertices.size());
  if (normals->count > 0) out.vertices.insert(out.vertices.end(), corners.begin(), corners.end());
  for (std::size_t t = 0; t < indices.size(); t += 3) {
    std::uint32_t a = indices[t];
    std::uint32_t b = indices[t + 1];
    std::uint32_t c = indices[t + 2];
    // A node scaled by (-1, 1, 1) has a negative determinant and keeps its order. An unmirrored
    // node has b and c exchanged.
    if (swap_winding) std::swap(b, c);
    if (normals->count > 0) {
      out.indices.insert(out.indices.end(), {base + a, base + b, base + c});
      continue;
    }
    // No normals: flat faces, each with corners of its own.
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    // Worked through with an identity node, glTF corners (0,0,0), (1,0,0), (0,1,0) face +z.
    // Mirrored and swapped they are (0,0,0), (0,1,0), (-1,0,0), whose cross product is again
    // (0,0,1). Without the swap the normal would point to -z.
    const Vec3 n = face_normal(corners[a], corners[b], corners[c]);
    for (const std::uint32_t i : {a, b, c}) {
      out.vertices.push_back(corners[i]);
      out.vertices.back().normal = n;
    }
    out.indices.insert(out.indices.end(), {first, first + 1, first + 2});
  }
  return {};
}

// Takes the default scene, or the first one when the default is unset or out of range. A file
// without scenes starts from the nodes that are nobody's child.
std::vector<int> root_nodes(const tinygltf::Model& model) {
  if (!model.scenes.empty()) {
    const bool valid = model.defaultScene >= 0 && static_cast<std::size_t>(model.defaultScene) < model.scenes.size();
    return model.scenes[valid ? static_cast<std::size_t>(model.defaultScene) : 0].nodes;
  }
  std::vector<bool> is_child(model.nodes.size(), false);
  for (const tinygltf::Node& node : model.nodes)
    for (const int child : node.children)
      if (child >= 0 && static_cast<std::size_t>(child) < is_child.size()) is_child[static_cast<std::size_t>(child)] = true;
  std::vector<int> roots;
  for (std::size_t i = 0; i < model.nodes.size(); ++i)
    if (!is_child[i]) roots.push_back(static_cast<int>(i));
  return roots;
}

// Walks the scene without recursion: a file's node tree may be deep or, if broken, a cycle.
Result<ModelData> merge_scene(const tinygltf::Model& model, std::string name) {
  ModelData data;
  data.mesh.name = std::move(name);
  std::vector<bool> seen(model.nodes.size(), false);
  std::vector<std::pair<int, Mat4>> pending;
  for (const int root : root_nodes(model)) pending.emplace_back(root, Mat4(1.0f));
  // The stack is popped from the back, so roots and children are pushed in reverse to be visited
  // in file order. Roots 0 and 3, with node 0 holding 1 and 2, are visited as 0, 1, 2, 3.
  std::reverse(pending.begin(), pending.end());
  while (!pending.empty()) {
    // A copy, not a reference, because pop_back destroys the element.
    const auto [index, parent] = pending.back();
    pending.pop_back();
    if (index < 0 || static_cast<std::size_t>(index) >= model.nodes.size())
      return Error{"node " + std::to_string(index) + " does not exist"};
    // Ends a cycle, and also refuses a node shared by two parents, so the loop handles each node
    // at most once.
    if (seen[static_cast<std::size_t>(index)]) return Error{"node " + std::to_string(index) + " is reached twice"};
    seen[static_cast<std::size_t>(index)] = true;
    const tinygltf::Node& node = model.nodes[static_cast<std::size_t>(index)];
    const Mat4 world = parent * local_matrix(node);
    if (node.mesh >= 0) {
      if (static_cast<std::size_t>(node.mesh) >= model.meshes.size())
        return Error{"node " + std::to_string(index) + " names a missing mesh"};
      const tinygltf::Mesh& mesh = model.meshes[static_cast<std::size_t>(node.mesh)];
      for (const tinygltf::Primitive& primitive : mesh.primitives)
        if (auto added = add_primitive(model, primitive, world, data.mesh); !added)
          return Error{"mesh \"" + mesh.name + "\": " + added.error()};
    } else if (!node.name.empty()) {
      // The fourth column of the matrix is the node's origin in model space. It gets the same
      // mirror as the vertices, so points stay in place relative to the mesh.
      data.points.push_back({node.name, mirror_x(Vec3(world[3]))});
    }
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) pending.emplace_back(*child, world);
  }
  // A scene holding only named points fails here as well.
  if (data.mesh.indices.empty()) return Error{"no triangles in the scene"};
  return data;
}

}  // namespace

Result<ModelData> decode_model(std::string name, std::span<const std::uint8_t> bytes, std::string_view source) {
  const std::string where(source);
  if (bytes.empty()) return Error{where + ": empty model file"};
  if (bytes.size() > UINT_MAX) return Error{where + ": model file too large"};

  // The loader keeps a plain pointer to this object for its callbacks, so it has to outlive the
  // loading calls.
  BufferFolder folder{fs::absolute(fs::path(where).parent_path()).lexically_normal()};
  tinygltf::TinyGLTF loader;
  loader.SetFsCallbacks({&file_exists, &expand_path, &read_whole_file, &refuse_write, &folder});
  loader.SetImageLoader(&skip_image, nullptr);
  tinygltf::Model model;
  std::string err;
  std::string warn;
  const auto size = static_cast<unsigned int>(bytes.size());
  // The format is told by the four leading bytes of the content, not by the file's extension.
  const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
  const bool loaded =
      binary ? loader.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(), size, folder.root.string())
             : loader.LoadASCIIFromString(&model, &err, &warn, reinterpret_cast<const char*>(bytes.data()), size,
                                          folder.root.string());
  if (!loaded) return Error{where + ": cannot read glTF (" + one_line(err) + ")"};
  if (model.meshes.empty()) return Error{where + ": the file has no meshes"};
  auto merged = merge_scene(model, std::move(name));
  if (!merged) return Error{where + ": " + merged.error()};
  return merged;
}

}  // namespace engine

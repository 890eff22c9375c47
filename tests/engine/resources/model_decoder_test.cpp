/*
 * Checks that decode_model turns glTF bytes into an engine mesh with named points, or into an
 * error that starts with the source path. The tests build a TriangleGltf, change its JSON or
 * buffer where needed, serialise it with bytes() and pass the result to decode. Expected positions
 * are those after the x mirror that leads from glTF space to engine space, and the winding helper
 * confirms that the triangle still faces along its normal. Only the test for a buffer beside the
 * file touches the disk.
 */
#include "engine/resources/model_decoder.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/resources/gltf_fixture.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::TriangleGltf;

// Need not exist on disk: the fixture embeds its buffer, so the path serves only as the prefix
// that error messages must carry.
constexpr const char* k_source = "/assets/models/tri.gltf";

Result<ModelData> decode(const std::vector<std::uint8_t>& bytes, std::string_view source = k_source) {
  return decode_model("tri", bytes, source);
}

// The triangle's winding, read the engine's way (clockwise from the front), against its normal.
float winding_against_normal(const MeshData& mesh, std::size_t triangle) {
  // Goes through the index list, since the turned order is stored there. For the fixture the
  // corners come out as (0,0,0), (0,1,0), (-1,0,0), whose cross product is (0,0,1), so the result
  // is +1. With the order left as in the file after the mirror it would be -1.
  const Vertex& a = mesh.vertices[mesh.indices[triangle * 3]];
  const Vertex& b = mesh.vertices[mesh.indices[triangle * 3 + 1]];
  const Vertex& c = mesh.vertices[mesh.indices[triangle * 3 + 2]];
  return glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal);
}

// Compares by distance, because rotated or scaled vectors seldom come out bit-exact.
void expect_near(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_LT(glm::length(actual - expected), 1e-5f) << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(ModelDecoder, MirrorsXIntoTheEngineSpaceKeepingTheFrontInFront) {
  auto model = decode(TriangleGltf().bytes());
  ASSERT_TRUE(model) << model.error();
  const MeshData& mesh = model->mesh;
  EXPECT_EQ(mesh.name, "tri");
  ASSERT_EQ(mesh.indices.size(), 3u);
  std::vector<Vec3> positions;
  // Following the indices gives the order in which the corners are drawn, whatever their order in
  // the vertex array.
  for (const std::uint32_t i : mesh.indices) positions.push_back(mesh.vertices[i].position);
  // Same corners, x mirrored; the order turns round so the front stays the front.
  EXPECT_EQ(positions, (std::vector<Vec3>{{0, 0, 0}, {0, 1, 0}, {-1, 0, 0}}));
  expect_near(mesh.vertices[0].normal, {0, 0, 1}, "normal");
  EXPECT_GT(winding_against_normal(mesh, 0), 0.0f);

  ASSERT_EQ(model->points.size(), 1u);
  EXPECT_EQ(model->points[0].name, "Socket");
  expect_near(model->points[0].position, {-2, 3, 4}, "point");
  ASSERT_NE(model->find_point("Socket"), nullptr);
  EXPECT_EQ(model->find_point("body"), nullptr) << "a node with a mesh is no point";
}

TEST(ModelDecoder, LinearColoursTimesTheMaterialBecomeScreenColours) {
  auto model = decode(TriangleGltf().bytes());
  ASSERT_TRUE(model) << model.error();
  // Vertex 2 must still be the file's third corner, so the winding is turned in the indices and
  // not by reordering vertices. Alpha is multiplied but not put through the screen curve: 0.5 *
  // 0.5 stays 0.25.
  const Vec4 c = model->mesh.vertices[2].color;  // linear (0, 0, 1, 0.5) times alpha 0.5
  EXPECT_FLOAT_EQ(c.z, 1.0f);
  EXPECT_FLOAT_EQ(c.x, 0.0f);
  EXPECT_FLOAT_EQ(c.w, 0.25f);
  // Linear 0.5 shows as about 0.735 on screen.
  TriangleGltf half;
  // Corner 0 is pure red, so its red is 1 * 0.5 = 0.5 in linear light, a value the curve visibly
  // changes, unlike 0 and 1.
  half.doc["materials"][0]["pbrMetallicRoughness"]["baseColorFactor"] = {0.5, 0.5, 0.5, 1};
  auto tinted = decode(half.bytes());
  ASSERT_TRUE(tinted) << tinted.error();
  EXPECT_NEAR(tinted->mesh.vertices[0].color.x, 0.7354f, 1e-3f);
}

TEST(ModelDecoder, WithoutNormalsEveryFaceGetsItsOwnFlatCorners) {
  TriangleGltf file;
  // Accessor 1 and its view stay in the file; only the reference goes, so the decoder has to work
  // out normals from the corners.
  file.doc["meshes"][0]["primitives"][0]["attributes"].erase("NORMAL");
  auto model = decode(file.bytes());
  ASSERT_TRUE(model) << model.error();
  ASSERT_EQ(model->mesh.vertices.size(), 3u);
  for (const Vertex& v : model->mesh.vertices) expect_near(v.normal, {0, 0, 1}, "flat normal");
  EXPECT_GT(winding_against_normal(model->mesh, 0), 0.0f);
}

TEST(ModelDecoder, NodeTransformsPlaceMeshesPointsAndNormals) {
  struct Case {
    const char* what;
    // Appended as node 2; the fixture's own nodes become its children.
    nlohmann::json parent;  // a node holding both the mesh node and the point
    Vec3 first_corner;
    Vec3 normal;
    Vec3 point;
  };
  // Expected values apply the parent first and the x mirror second. Translated: (2,3,4) + (1,2,3)
  // = (3,5,7), then (-3,5,7). Half a turn round y: (-2,3,-4), then (2,3,-4). The normal must keep
  // length 1 under the scale of 2.
  const std::vector<Case> cases = {
      {"translated", {{"translation", {1, 2, 3}}}, {-1, 2, 3}, {0, 0, 1}, {-3, 5, 7}},
      {"turned half round y", {{"rotation", {0, 1, 0, 0}}}, {0, 0, 0}, {0, 0, -1}, {2, 3, -4}},
      {"mirrored in x", {{"scale", {-1, 1, 1}}}, {0, 0, 0}, {0, 0, 1}, {2, 3, 4}},
      {"by matrix, scaled 2", {{"matrix", {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}}}, {0, 0, 0}, {0, 0, 1}, {-4, 6, 8}},
  };
  for (const Case& c : cases) {
    TriangleGltf file;
    nlohmann::json parent = c.parent;
    parent["children"] = {0, 1};
    file.doc["nodes"].push_back(parent);
    // The scene now starts at the parent alone. Were nodes 0 and 1 still listed, they would be
    // visited a second time without its transform.
    file.doc["scenes"][0]["nodes"] = {2};
    auto model = decode(file.bytes());
    ASSERT_TRUE(model) << c.what << ": " << model.error();
    expect_near(model->mesh.vertices[0].position, c.first_corner, c.what);
    expect_near(model->mesh.vertices[0].normal, c.normal, c.what);
    // The case mirrored in x is the critical one: its own mirror and the engine's cancel out, so
    // the corner order must not be turned there.
    EXPECT_GT(winding_against_normal(model->mesh, 0), 0.0f) << c.what;
    ASSERT_EQ(model->points.size(), 1u) << c.what;
    expect_near(model->points[0].position, c.point, c.what);
  }
}

TEST(ModelDecoder, ReadsABufferBesideTheFileButNothingOutsideItsFolder) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("skyvane_model_decoder_" + std::to_string(::getpid()));
  fs::create_directories(root / "models");
  const TriangleGltf file;
  std::ofstream(root / "models" / "tri.bin", std::ios::binary)
      .write(reinterpret_cast<const char*>(file.buffer.data()), static_cast<std::streamsize>(file.buffer.size()));
  // An exact copy of the good buffer, so if the decoder did read it, decoding would succeed and
  // the test would notice. The temporary stream above is closed by the end of its statement, so
  // the copy sees the whole file.
  fs::copy_file(root / "models" / "tri.bin", root / "secret.bin");
  const std::string source = (root / "models" / "tri.gltf").string();

  auto beside = decode(file.bytes("tri.bin"), source);
  EXPECT_TRUE(beside) << beside.error();
  for (const std::string& uri : {std::string("../secret.bin"), (root / "secret.bin").string(), std::string("/etc/passwd")}) {
    auto outside = decode(file.bytes(uri), source);
    ASSERT_FALSE(outside) << uri;
    EXPECT_NE(outside.error().find(source), std::string::npos) << outside.error();
  }
  fs::remove_all(root);
}

TEST(ModelDecoder, BrokenFilesAreErrorsNamingTheFileAndTheFault) {
  struct Case {
    const char* what;
    void (*breaks)(TriangleGltf&);
    const char* fault;
  };
  // Each entry breaks one thing. Byte 124 is the low byte of the third 16-bit index, so 7 points
  // past three vertices. Four positions need 4 * 12 = 48 bytes of a 36-byte view. A 60-byte view
  // starting at 120 ends at 180 in a 126-byte buffer.
  const std::vector<Case> cases = {
      {"index past the vertices", [](TriangleGltf& f) { f.buffer[124] = 7; }, "index points past"},
      {"count past the view", [](TriangleGltf& f) { f.doc["accessors"][0]["count"] = 4; }, "runs past its buffer view"},
      {"view past the buffer", [](TriangleGltf& f) { f.doc["bufferViews"][3]["byteLength"] = 60; }, ""},
      {"huge count", [](TriangleGltf& f) { f.doc["accessors"][0]["count"] = 4000000000u; }, ""},
      {"missing accessor", [](TriangleGltf& f) { f.doc["meshes"][0]["primitives"][0]["indices"] = 9; }, ""},
      {"indices not whole triangles",
       [](TriangleGltf& f) {
         // Two indices still fit their view, so only the rule about whole triangles is broken.
         f.doc["accessors"][3]["count"] = 2;
       },
       "multiple of 3"},
      {"lines, not triangles", [](TriangleGltf& f) { f.doc["meshes"][0]["primitives"][0]["mode"] = 1; }, "not a triangle list"},
      {"sparse positions",
       [](TriangleGltf& f) {
         f.doc["accessors"][0]["sparse"] = {{"count", 1},
                                            {"indices", {{"bufferView", 3}, {"componentType", 5123}}},
                                            {"values", {{"bufferView", 0}}}};
       },
       ""},
      {"wrong element type", [](TriangleGltf& f) { f.doc["accessors"][1]["type"] = "VEC2"; }, ""},
      {"no meshes",
       [](TriangleGltf& f) {
         f.doc.erase("meshes");
         // The node's reference goes too, or the file would also have a dangling mesh index.
         f.doc["nodes"][0].erase("mesh");
       },
       "no meshes"},
      {"a node cycle", [](TriangleGltf& f) { f.doc["nodes"][1]["children"] = {1}; }, ""},
      {"mesh only in an unused node", [](TriangleGltf& f) { f.doc["scenes"][0]["nodes"] = {1}; }, "no triangles"},
  };
  for (const Case& c : cases) {
    // A fresh fixture for each case, so that faults do not add up.
    TriangleGltf file;
    c.breaks(file);
    auto model = decode(file.bytes());
    ASSERT_FALSE(model) << c.what;
    // rfind with position 0 matches only at the start, so this tests that the message begins with
    // the path.
    EXPECT_EQ(model.error().rfind(k_source, 0), 0u) << c.what << ": " << model.error();
    EXPECT_NE(model.error().find(c.fault), std::string::npos) << c.what << ": " << model.error();
    EXPECT_EQ(model.error().find('\n'), std::string::npos) << c.what << ": " << model.error();
  }
  // Input that fails before any geometry is reached; the last one is well-formed JSON with a
  // version but no content.
  for (const std::string_view text : {"", "{", "not json", "{\"asset\": {\"version\": \"2.0\"}}"}) {
    auto model = decode({text.begin(), text.end()});
    ASSERT_FALSE(model) << text;
    EXPECT_EQ(model.error().rfind(k_source, 0), 0u) << model.error();
  }
}

}  // namespace
}  // namespace engine

#pragma once
// Small glTF files written by hand, so a test can break exactly one field of an otherwise
// good file.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace engine::testing {

inline std::string base64(const std::vector<std::uint8_t>& bytes) {
  static constexpr char k_alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::uint32_t chunk = (std::uint32_t{bytes[i]} << 16) |
                                (i + 1 < bytes.size() ? std::uint32_t{bytes[i + 1]} << 8 : 0u) |
                                (i + 2 < bytes.size() ? std::uint32_t{bytes[i + 2]} : 0u);
    for (std::size_t k = 0; k < 4; ++k)
      out += i + k <= bytes.size() ? k_alphabet[(chunk >> (18 - 6 * k)) & 63u] : '=';
  }
  return out;
}

template <class T>
void append(std::vector<std::uint8_t>& bytes, const std::vector<T>& values) {
  const std::size_t at = bytes.size();
  bytes.resize(at + values.size() * sizeof(T));
  std::memcpy(bytes.data() + at, values.data(), values.size() * sizeof(T));
}

// One triangle, counter-clockwise seen from +z as glTF wants its front, with normals toward
// +z, a colour per corner, a material tint and a named empty node "Socket" at (2, 3, 4).
// Buffer layout: positions 0..35, normals 36..71, colours 72..119, indices 120..125.
struct TriangleGltf {
  nlohmann::json doc;
  std::vector<std::uint8_t> buffer;

  TriangleGltf() {
    append(buffer, std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0});
    append(buffer, std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1});
    append(buffer, std::vector<float>{1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0.5f});
    append(buffer, std::vector<std::uint16_t>{0, 1, 2});
    doc = {
        {"asset", {{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", {{{"nodes", {0, 1}}}}},
        {"nodes", {{{"name", "body"}, {"mesh", 0}}, {{"name", "Socket"}, {"translation", {2, 3, 4}}}}},
        {"meshes",
         {{{"name", "tri"},
           {"primitives",
            {{{"attributes", {{"POSITION", 0}, {"NORMAL", 1}, {"COLOR_0", 2}}}, {"indices", 3}, {"material", 0}}}}}}},
        {"materials", {{{"pbrMetallicRoughness", {{"baseColorFactor", {1, 1, 1, 0.5}}}}}}},
        {"accessors",
         {{{"bufferView", 0}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}},
          {{"bufferView", 1}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}},
          {{"bufferView", 2}, {"componentType", 5126}, {"count", 3}, {"type", "VEC4"}},
          {{"bufferView", 3}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}}}},
        {"bufferViews",
         {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 36}},
          {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 36}},
          {{"buffer", 0}, {"byteOffset", 72}, {"byteLength", 48}},
          {{"buffer", 0}, {"byteOffset", 120}, {"byteLength", 6}}}},
    };
  }

  // The buffer embedded, unless `uri` names a file instead.
  std::string text(const std::string& uri = "") const {
    nlohmann::json out = doc;
    out["buffers"] = {{{"byteLength", buffer.size()},
                       {"uri", uri.empty() ? "data:application/octet-stream;base64," + base64(buffer) : uri}}};
    return out.dump();
  }
  std::vector<std::uint8_t> bytes(const std::string& uri = "") const {
    const std::string t = text(uri);
    return {t.begin(), t.end()};
  }
};

}  // namespace engine::testing
